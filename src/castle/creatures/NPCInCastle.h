#pragma once

#include <optional>
#include <string_view>

#include "castle/creatures/rules/Templates.h"
#include "castle/creatures/views/CharacterView.h"
#include "castle/rules/TileCastle.h"
#include "platform/engine/Component.h"

namespace brisk {

class BoardCastle;

namespace characterTag {
constexpr std::string_view merlin = "NPC_Merlin", morgana = "NPC_Morgana", evelina = "NPC_Evelina";
constexpr std::string_view balloon = "NPC_Balloon";
}  // namespace characterTag

enum class NPCState { idle, moving };

/// A story character, which goes only where a scene sends it. Its object carries the collider that a finger finds.
/// Operations return at once; a flight or a teleport runs on by itself, in place of the one before.
class NPCInCastle final : public Component {
public:
    NPCInCastle(BoardCastle& board, CharacterTemplate kind, TileCastle tile);

    /// Takes off and flies there. It is `moving` from now until it has landed, or has arrived on its cloud.
    void GoToTile(TileCastle goal, bool isFastMove, bool keepCloudAfterMove);
    void SetPosition(TileCastle place);
    /// She is there after 0.2 s.
    void EvilinaTeleportIn(TileCastle place);
    /// She is gone after 2 s.
    void EvilinaTeleportOut(TileCastle place);
    bool ArrivedToTile() const;
    /// Faces a point's side of the world.
    void RotateToDirection(float x);

    /// The world point is right on its heart, or on its thought bubble.
    bool IsAimedAt(Vec2 point) const;
    void OnNPCMouseDown();
    void OnNPCMouseUp();

    TileCastle tile;  ///< where it stands or is flying
    NPCState npcState = NPCState::idle;
    int timesToClickLeft = 0;  ///< gifts left in this round
    CharacterView view;        ///< with its `cloud` and `passengers`

private:
    void OnCreate() override;
    void OnFrame() override;
    Routine Fly(TileCastle goal, bool isFastMove, bool keepCloudAfterMove);
    Routine Teleport(std::string_view flag, float seconds, TileCastle place);
    void TurnToRest();
    Vec2 RestPosition() const;

    bool HasGifts() const;
    void TapOnMerlin();
    Routine BubbleAnimation(float secondsAway);
    Routine RestoreBubble();

    Ref<BoardCastle> board;
    const CharacterTemplate kind;
    float yOffset;
    bool fastSpeed = false;  ///< glides to its goal
    bool bubbleReady = true;
    RoutineHandle flight, teleport;
    std::optional<Vec2> firstTouchCoordinates;  ///< on the screen, since the world slides along under a finger
};

}  // namespace brisk
