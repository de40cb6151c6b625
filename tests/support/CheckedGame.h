#pragma once

#include <gmock/gmock.h>

#include "castle/BoardCastle.h"
#include "drive/Harness.h"

namespace brisk {

/// The whole game, which fails the test if it has logged an error by the end.
struct CheckedGame : Harness {
    explicit CheckedGame(HarnessOptions options = {}) : Harness(std::move(options)) {}
    ~CheckedGame() {
        if (!expectsErrors) {
            EXPECT_THAT(Errors(), testing::IsEmpty());
        }
    }

    BoardCastle& board() const { return Get<BoardCastle>(); }
    bool ShowsTerm(std::string_view term) const { return Shows(engine().Tr(term)); }

    /// For a test that makes errors on purpose, and looks at them itself.
    bool expectsErrors = false;
};

}  // namespace brisk
