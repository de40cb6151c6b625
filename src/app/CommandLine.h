/*
 * Binds the command line's options to the caller's variables. `AddGameOptions` declares the data
 * folder and then hands over to `AddDisplayOptions` for the language and the screen size. The
 * callbacks hold references, so both the options and the folder string must live until the parse
 * is over.
 */
#pragma once

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdio>
#include <string>

#include "platform/engine/Engine.h"

namespace brisk {

inline void AddDisplayOptions(CLI::App& program, EngineOptions& options) {
    const auto readScreen = [&options](const std::string& size) {
        int width = 0, height = 0;
        char rest = 0;
        // The last `%c` catches leftovers: 540x960 converts two fields and passes, 540x960p
        // converts three and 540x only one, and both are refused.
        const bool isSize = std::sscanf(size.c_str(), "%5dx%5d%c", &width, &height, &rest) == 2;
        // A square size passes, since the height need only reach the width. The options are
        // written after this test, so a refused size leaves them unchanged.
        if (!isSize || width < 180 || height < width || height > 4096) {
            throw CLI::ValidationError("--screen", "\"" + size + "\" is not an upright size such as 540x960");
        }
        options.pixelWidth = width;
        options.pixelHeight = height;
    };
    program.add_option("--language", options.language, "The language of the texts")
        ->check(CLI::IsMember({"English", "Persian"}));
    program
        .add_option_function<std::string>("--screen", readScreen,
                                          "The phone's screen that the game is drawn for, in pixels")
        ->type_name("WxH");
}

/// The options that the game and its driver share.
inline void AddGameOptions(CLI::App& program, std::string& dataDirectory, EngineOptions& options) {
    program.add_option("--data-dir", dataDirectory, "Where the save and the preferences are kept")
        ->type_name("DIR")
        ->check([](const std::string& path) { return path.empty() ? "the folder needs a name" : ""; });
    AddDisplayOptions(program, options);
}

}  // namespace brisk
