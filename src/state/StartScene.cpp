#include "state/StartScene.h"

#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/services/Web.h"
#include "state/GameData.h"
#include "state/SavingWatch.h"
#include "state/views/StartView.h"

namespace brisk {
namespace {

class AppInitManager final : public Component, public SavingNotices {
public:
    explicit AppInitManager(StartView view) : view(std::move(view)) {}

private:
    void OnFirstRun() override {
        view.terms->onClick = [this] { OpenPage("termsUrl", view.termsText); };
        view.privacy->onClick = [this] { OpenPage("privacyUrl", view.privacyText); };
        view.ok->onClick = [this] { OKButton(); };
        for (const NoticeView& notice : {view.damagedSave, view.termsText, view.privacyText, view.savingFails}) {
            notice.ok->onClick = [root = notice.root] { root->Hide(); };
        }
        ListenForSaving(*this, this);
        StartRoutine(Greet());
    }

    /// A player who is on their way to the castle is told there, and one notice at a time is enough.
    bool TellSavingFails() override {
        if (view.loading->IsActive() || view.damagedSave.root->IsActive()) return false;
        view.savingFails.root->Show();
        return true;
    }
    /// This screen has no banner for good news; the castle says it.
    bool TellSavingWorks() override { return false; }

    Routine Greet() {
        const Ref<GameData> gameData = Find<GameData>();
        if (gameData->SaveWasDamaged()) {
            view.damagedSave.root->Show();
            while (view.damagedSave.root->IsActive()) co_await NextFrame();
        }
        if (gameData->saveData.tutorialStep > 1) {
            co_await EnterCastle(0);
        } else {
            log().Info("Not iOS, so showing popup right away.");
            view.startPopup->Show();
        }
    }

    /// A build that names no page shows the short text that it carries.
    void OpenPage(std::string_view setting, const NoticeView& ownText) {
        if (const std::string address = services().settings.Get(setting); !address.empty()) {
            services().web.OpenPage(address);
        } else {
            ownText.root->Show();
        }
    }

    void OKButton() {
        view.startPopup->Hide();
        services().preferences.SetInt("CurrentLevel", SaveData::firstCampaignLevel);
        StartRoutine(EnterCastle(0.2));
    }

    /// The picture stands still while the castle is built, so a closing panel is given time to go.
    Routine EnterCastle(double settleSeconds) {
        view.loading->Show();
        Find<GameData>()->RepairLoadedSave();
        co_await Seconds(settleSeconds);
        engine().LoadScene("MainMenu");
    }

    StartView view;
};

}  // namespace

void BuildStartScene(Engine& engine) {
    Object& gameData = engine.Create("GameData");
    gameData.Add<GameData>();
    gameData.Add<SavingWatch>();
    Object& start = engine.Create("AppInitManager");
    start.Add<AppInitManager>(BuildStartView(start));
}

}  // namespace brisk
