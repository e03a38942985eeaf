/*
 * Checks how a text field takes typing, shows its text and gains or loses the focus. The fixture
 * builds one field with a label and a hint, fills it with "Guest" and records two events: changes
 * gets the text after each change, ends gets it when an edit is over. Tests drive the field
 * directly through type() or with taps through the Sim, then compare the field, its label and the
 * two records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"
#include "support/Sim.h"
#include "tests/engine/ui/UiBuild.h"

using engine::InputField;
using engine::Object;

namespace {

// A name field as the profile builds it: a label, a hint, a limit of 6 characters.
Object& nameField(Object& parent, const std::string& name) {
    Object& o = uitest::widget(parent, name);
    uitest::face(o);
    auto& field = o.addComponent<InputField>();
    // The label and the hint are separate child objects, and the field only points at them.
    // Whatever copies a field has to point the copy at its own children.
    field.setTextComponent(&uitest::text(o, "Text", ""));
    field.setPlaceholder(&uitest::text(o, "Placeholder", "Your name"));
    field.setCharacterLimit(6);
    return o;
}

class UiInputField : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, and field is built under root, so
    // this order has to stay.
    sim::Sim sim;
    Object& root = uitest::canvas("Canvas");
    InputField& field = *nameField(root, "InputField_Name").getComponent<InputField>();
    std::vector<std::string> changes;
    std::vector<std::string> ends;

    void SetUp() override {
        uitest::button(root, "Button_Close", "", {0.f, 200.f});
        // Set before the listeners are added, so that "Guest" does not appear in changes.
        field.setText("Guest");
        field.onValueChanged.addListener([this](std::string t) { changes.push_back(t); });
        field.onEndEdit.addListener([this](std::string t) { ends.push_back(t); });
    }
};

TEST_F(UiInputField, TypingReplacesTheTextCharacterByCharacterUpToTheLimit) {
    // The literal is split because a hex escape swallows all the hex digits that follow, and
    // \x9F99 would be one escape. The limit counts characters and not bytes: six characters make
    // seven bytes, and both nines are dropped while type() still returns true.
    ASSERT_TRUE(field.type("Rider\xC3\x9F" "99"));  // the sixth character is two bytes
    EXPECT_TRUE(field.isFocused());
    EXPECT_EQ(field.text(), "Rider\xC3\x9F");
    // The first entry is "R" and not "GuestR": typing starts over instead of adding to the old
    // text.
    EXPECT_EQ(changes, (std::vector<std::string>{"R", "Ri", "Rid", "Ride", "Rider", "Rider\xC3\x9F"}));
    EXPECT_EQ(sim.text("InputField_Name"), "Rider\xC3\x9F");
    EXPECT_EQ(sim.text("Text"), "Rider\xC3\x9F");
    EXPECT_TRUE(ends.empty());

    // A tap elsewhere ends the edit once.
    sim.tap("Button_Close");
    // By now the field has lost the focus, so this tap must not add a second entry to ends.
    sim.tap("Button_Close");
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Rider\xC3\x9F"}));
}

TEST_F(UiInputField, TheHintShowsOnlyWhileTheFieldIsEmpty) {
    sim.frames(1);
    EXPECT_EQ(sim.screen().find("Your name"), std::string::npos);
    field.setText("");
    EXPECT_NE(sim.screen().find("text Placeholder \"Your name\""), std::string::npos);
}

TEST_F(UiInputField, ATapFocusesItAndALockedFieldTakesNoTyping) {
    EXPECT_TRUE(sim.tap("InputField_Name"));
    EXPECT_TRUE(field.isFocused());
    EXPECT_TRUE(sim.tap("Text"));  // its own label keeps the focus
    EXPECT_TRUE(field.isFocused());
    field.deactivate();
    // The edit ends with an event even though the text was never changed.
    EXPECT_EQ(ends.size(), 1u);

    field.setInteractable(false);
    EXPECT_FALSE(field.type("Bob"));
    EXPECT_EQ(field.text(), "Guest");
}

TEST_F(UiInputField, OnlyOneFieldHasTheFocus) {
    InputField& other = *nameField(root, "InputField_Other").getComponent<InputField>();
    field.type("Ann");
    other.type("Bo");
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(engine::UiSystem::ensure()->focused(), &other);
    // Typing into the other field ended this one's edit. Its own "Bo" is missing because ends
    // listens to the first field alone.
    EXPECT_EQ(ends, (std::vector<std::string>{"Ann"}));
}

TEST_F(UiInputField, ACopyShowsItsTextInItsOwnLabel) {
    auto tpl = engine::Object::create("Template");
    tpl->addComponent<engine::RectTransform>();
    Object& templ = engine::spawn(std::move(tpl));
    nameField(templ, "InputField_Row");
    templ.setActive(false);
    Object& copy = engine::instantiate(templ, &root.transform());
    // The template was switched off before copying, so the copy is switched on here.
    copy.setActive(true);
    auto* copied = copy.findDeep("InputField_Row")->getComponent<InputField>();
    copied->setText("Copy");
    EXPECT_EQ(copy.findDeep("Text")->getComponent<engine::Text>()->text(), "Copy");
    // Had the copy kept pointing at the template's label, "Copy" would turn up here.
    EXPECT_EQ(templ.findDeep("Text")->getComponent<engine::Text>()->text(), "");
}

}  // namespace
