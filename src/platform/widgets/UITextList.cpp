/*
 * Keeps a bounded queue of paragraphs and, on each Add or Clear, joins the whole queue again into
 * the text of one label.
 */
#include "platform/widgets/UITextList.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/widgets/UILabel.h"

namespace widgets {

ENGINE_REGISTER_COMPONENT(UITextList);

void UITextList::Awake() {
    if (!textLabel) textLabel = gameObject()->GetComponent<UILabel>();
}

void UITextList::Deserialize(const engine::Properties& p) {
    if (p.Has("textLabel")) textLabel = p.GetComponent<UILabel>("textLabel");
    paragraphHistory = std::max(1, p.GetInt("paragraphHistory", paragraphHistory));
}

void UITextList::OnCloned(const engine::CloneContext& context) { textLabel = context.Map(textLabel); }

// Looks again on each call while no label is set, so Add also works before Awake or with a label
// that was attached later.
UILabel* UITextList::Label() {
    if (!textLabel) textLabel = gameObject()->GetComponent<UILabel>();
    return textLabel.get();
}

void UITextList::Add(const std::string& text) {
    // Trimmed after the append, so a limit lowered at run time takes effect at the next Add, and
    // the newest paragraph stays even at 0.
    mParagraphs.push_back(text);
    while (static_cast<int>(mParagraphs.size()) > std::max(1, paragraphHistory)) mParagraphs.pop_front();
    Rebuild();
}

void UITextList::Clear() {
    mParagraphs.clear();
    Rebuild();
}

void UITextList::Rebuild() {
    UILabel* label = Label();
    // The paragraphs are kept without a label and appear with the first rebuild that finds one.
    if (!label) return;
    std::string all;
    for (const std::string& p : mParagraphs) {
        if (!all.empty()) all += '\n';
        all += p;
    }
    label->set_text(all);
}

}  // namespace widgets
