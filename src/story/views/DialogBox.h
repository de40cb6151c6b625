#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/kit/Kit.h"

namespace brisk {

/// The portraits and speech boxes of a conversation, under one button that fills the screen.
class DialogBox {
public:
    /// A level's dialog has the two guides alone, and dims the board behind them.
    enum class Scene { castle, level };

    DialogBox(Object& parent, Scene scene);

    /// With nobody on stage.
    void Open();
    /// Whoever has spoken stays, and steps back for the next. An unknown speaker is Morgana.
    void ShowLine(std::string_view speaker, const std::string& translatedLine);
    void Close() const { dialogPanel->Hide(); }

    Ref<Object> dialogPanel;
    Ref<Button> button;

private:
    struct Portrait {
        std::string_view speaker;
        Ref<Object> root;
    };
    struct SpeechBox {
        Ref<Object> root, nameTag;
        Ref<Text> name, text;
    };

    SpeechBox AddSpeechBox(std::string name, float side) const;

    std::vector<Portrait> portraits;  ///< Morgana's is the first
    SpeechBox merlinTextPanel, morganaTextPanel;
    int lineLength;
};

}  // namespace brisk
