#pragma once
// UITextList: a text area fed one paragraph at a time. Add appends a paragraph as the last line
// of `textLabel` (the label on the same object unless the prefab names another); the oldest
// paragraphs are dropped beyond `paragraphHistory`. Clear empties it.
//
// Prefab properties: "textLabel" (reference to an object with a UILabel), "paragraphHistory".
#include <deque>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace widgets {

class UILabel;

class UITextList : public engine::Behaviour {
public:
    engine::Ref<UILabel> textLabel;
    int paragraphHistory = 100;

    // Appends one paragraph and redraws the label.
    void Add(const std::string& text);
    void Clear();
    const std::deque<std::string>& paragraphs() const { return mParagraphs; }

    void Awake() override;
    void Deserialize(const engine::Properties& properties) override;
    void OnCloned(const engine::CloneContext& context) override;

private:
    UILabel* Label();
    void Rebuild();

    std::deque<std::string> mParagraphs;
};

}  // namespace widgets
