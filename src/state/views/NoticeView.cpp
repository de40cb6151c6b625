/*
 * Builds a message popup from a name and a term, and hands back its root and its OK button.
 */
#include "state/views/NoticeView.h"

#include "platform/engine/Engine.h"

namespace brisk {

using namespace kit;

NoticeView AddNotice(Object& canvas, const std::string& name, const std::string& term) {
    const Engine& engine = canvas.engine();
    // The term "start_terms", for example, looks up "start_terms_title" here and
    // "start_terms_text" below.
    const Popup popup = AddPopup(canvas, name, engine.Tr(term + "_title"), {620, 520}, Closing::byOwnButtons);
    AddLabel(*popup.body, engine.Tr(term + "_text"), Fill(50, 90, 50, 160), Brown(28));
    const Place buttonPlace{{0, 95}, {260, 96}, anchor::bottom};
    return {popup.root, AddButton(*popup.body, name + "OK", engine.Tr("start_ok"), buttonPlace).button};
}

}  // namespace brisk
