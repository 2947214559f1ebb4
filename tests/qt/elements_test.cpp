// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QQmlComponent>

#include "support.h"

namespace qt_test {
namespace {

using platform::ElementKind;

// The design every test here loads. The hidden panel lets a label be shown by its own flag and
// still not be visible, and TextDp sits under a hidden Item as a template to copy. The Repeater
// builds its names from the index, giving rep0 to rep2, while shape and plain differ in type so
// that their scaling can be compared.
constexpr const char* kDesign = R"(
import QtQuick
import PasoAPaso
ScreenDesign {
    assets: ({ "Icon": "qrc:/assets/pasoapaso.svg" })
    Item {
        objectName: "panel"
        visible: false
        MathText { objectName: "label"; text: "inside" }
        MathText { objectName: "hiddenLabel"; visible: false; text: "hidden" }
    }
    Item {
        visible: false
        MathText { objectName: "TextDp"; text: "first" }
    }
    Column { objectName: "ContentP"; y: 100 }
    Repeater {
        model: 3
        MathText { required property int index; objectName: "rep" + index; text: "r" + index }
    }
    NumberField { objectName: "field"; placeholderString: "a" }
    SceneObject { objectName: "shape"; width: 10; height: 10 }
    Item { objectName: "plain" }
    PictureItem { objectName: "picture"; width: 20; height: 20 }
}
)";

// Each test gets its own session, engine and screen, so a flag or text changed in one cannot reach
// the next. An assertion failing in SetUp keeps the test body from running.
class ElementsTest : public ::testing::Test {
protected:
    void SetUp() override {
        session = makeSession(true);
        warnings = std::make_unique<platform::qt::QmlWarnings>(session->qmlEngine(), nullptr);
        QQmlComponent component(&session->qmlEngine());
        component.setData(kDesign, QUrl("qrc:/test/Design.qml"));
        // The capture brackets create() alone, so a QML warning raised while the design is built
        // fails the set-up even when a root item comes back.
        warnings->beginCapture();
        auto* root = qobject_cast<QQuickItem*>(component.create());
        const auto captured = warnings->endCapture();
        ASSERT_NE(root, nullptr) << component.errorString().toStdString();
        ASSERT_TRUE(captured.isEmpty()) << captured.join("\n").toStdString();
        root->setParentItem(session->window().contentItem());
        platform::qt::recordOwnVisibility(root);
        screen = std::make_unique<platform::qt::QtScreen>("Design", root, session->qmlEngine(), *warnings);
    }

    // The cast yields null both when the screen has no such element and when it is of another
    // type; either way the caller gets an empty Ref, to be checked before use.
    template <class T>
    platform::Ref<T> get(ElementKind kind, const char* name) {
        auto e = std::dynamic_pointer_cast<T>(screen->element(kind, name));
        return e ? platform::Ref<T>(e) : platform::Ref<T>();
    }
    // The Qt item behind an element, for comparing what the element reports with what Qt holds.
    // Items inside hidden branches are found too.
    QQuickItem* item(const char* name) { return platform::qt::findNamed(screen->rootItem(), name, false); }

    // Declaration order matters: members are destroyed in reverse, so the screen goes first, then
    // the warnings, and last the session whose engine and window it was built on.
    std::unique_ptr<Session> session;
    std::unique_ptr<platform::qt::QmlWarnings> warnings;
    std::unique_ptr<platform::qt::QtScreen> screen;
};

TEST_F(ElementsTest, ShownIsTheElementsOwnFlagNotItsVisibility) {
    auto panel = get<platform::Panel>(ElementKind::Panel, "panel");
    auto label = get<platform::Label>(ElementKind::Label, "label");
    auto hidden = get<platform::Label>(ElementKind::Label, "hiddenLabel");
    ASSERT_TRUE(panel && label && hidden);
    EXPECT_FALSE(panel->isShown());
    EXPECT_TRUE(label->isShown());
    // Qt's isVisible() is the effective state: the label's own flag is on, but its hidden parent
    // makes this false.
    EXPECT_FALSE(item("label")->isVisible());
    EXPECT_FALSE(hidden->isShown());

    // Turned off while the panel is still hidden, so that showing the panel next proves a parent
    // does not switch its children's own flags back on.
    label->setShown(false);
    panel->setShown(true);
    EXPECT_FALSE(label->isShown());
    EXPECT_FALSE(item("label")->isVisible());
    label->setShown(true);
    EXPECT_TRUE(item("label")->isVisible());
    EXPECT_FALSE(hidden->isShown());
}

TEST_F(ElementsTest, FindActiveSkipsHiddenBranchesAndComparesCase) {
    EXPECT_FALSE(screen->findActive("label").alive());
    get<platform::Panel>(ElementKind::Panel, "panel")->setShown(true);
    auto node = screen->findActive("label");
    ASSERT_TRUE(node.alive());
    EXPECT_EQ(node->label()->text(), "inside");
    // Differs from the item's name only in the capital L.
    EXPECT_FALSE(screen->findActive("Label").alive());
    EXPECT_FALSE(screen->findActive("hiddenLabel").alive());
}

TEST_F(ElementsTest, RepeaterDelegatesAreFoundByName) {
    auto label = get<platform::Label>(ElementKind::Label, "rep2");
    ASSERT_TRUE(label.alive());
    EXPECT_EQ(label->text(), "r2");
    EXPECT_TRUE(screen->findActive("rep1").alive());
}

TEST_F(ElementsTest, AnElementOfAnotherKindIsNotBound) {
    EXPECT_EQ(screen->element(ElementKind::EntryField, "label"), nullptr);
    EXPECT_EQ(screen->element(ElementKind::Label, "field"), nullptr);
    EXPECT_EQ(screen->element(ElementKind::Label, "nothing"), nullptr);
    // A kind is not always exclusive: the number field is refused as a Label but accepted as a
    // Panel.
    EXPECT_NE(screen->element(ElementKind::Panel, "field"), nullptr);
    // Asking twice gives the same element object, not a second wrapper for the same item.
    EXPECT_EQ(screen->element(ElementKind::Label, "label"), screen->element(ElementKind::Label, "label"));
}

// The divisor lists: copies of the template under a list node, each with the template's
// text at the moment it was made, read top to bottom in the order they were added.
TEST_F(ElementsTest, CopiesUnderAListNodeKeepTheirTextAndOrder) {
    auto templ = get<platform::SceneNode>(ElementKind::SceneNode, "TextDp");
    auto list = screen->findActive("ContentP");
    ASSERT_TRUE(templ && list);
    // Each copy where the code placed it, though the column lays it out: read back through
    // the list as well, the position stays with the copy.
    const platform::Vec3 placed[] = {{424.17f, 275, 0}, {424.17f, 235, 0}, {424.17f, 195, 0}};
    std::size_t made = 0;
    for (const char* next : {"second", "third", "fourth"}) {
        // The index moves on here, so the check below reads placed[made - 1]: the first pass
        // copies at placed[0] and leaves made at 1.
        auto copy = templ->copyAt(placed[made++], {});
        ASSERT_TRUE(copy.alive());
        EXPECT_EQ(copy->position(), placed[made - 1]);
        // The template changes only after the copy is made. The copies therefore read first,
        // second, third, and "fourth" stays on the template alone.
        templ->label()->setText(next);
        copy->setParent(list, true);
    }
    ASSERT_EQ(list->childCount(), 3u);
    // The column lays out its children when the window polishes, before it renders.
    (void)session->window().grabWindow();
    // Below zero, so a first child laid out at y 0 still passes the strict comparison.
    double lastY = -1;
    const char* expected[] = {"first", "second", "third"};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i]);
        auto child = list->child(i);
        EXPECT_EQ(child->label()->text(), expected[i]);
        EXPECT_EQ(child->name(), "TextDp");
        EXPECT_EQ(child->position(), placed[i]);
        auto* childItem = item("ContentP")->childItems()[static_cast<qsizetype>(i)];
        // The template's parent is hidden; the copies show because they now hang under the list.
        EXPECT_TRUE(childItem->isVisible());
        EXPECT_GT(childItem->y(), lastY);
        lastY = childItem->y();
    }
    // An index past the end gives a dead reference rather than an error.
    EXPECT_FALSE(list->child(3).alive());

    auto first = list->child(0);
    first->destroy();
    // The count drops at once, and is checked again after settle() to show that the removal is not
    // counted twice.
    EXPECT_EQ(list->childCount(), 2u);
    EXPECT_FALSE(first.alive());
    EXPECT_THROW(first->name(), platform::NullReferenceError);
    EXPECT_EQ(list->child(0)->label()->text(), "second");
    settle();
    EXPECT_EQ(list->childCount(), 2u);
}

TEST_F(ElementsTest, LabelRotationTurnsClockwiseForNegativeAnglesAndColourRoundTrips) {
    auto label = get<platform::Label>(ElementKind::Label, "label");
    label->setRotation(-66.302f);
    EXPECT_FLOAT_EQ(label->rotation(), -66.302f);
    // The sign flips on the way to Qt, where positive angles turn clockwise: -66.302 on the
    // element is 66.302 on the item.
    EXPECT_NEAR(item("label")->rotation(), 66.302, 1e-4);
    const auto colour = platform::Color::fromBytes(191, 18, 128);
    label->setColor(colour);
    // One step of an 8-bit channel is allowed for rounding.
    EXPECT_NEAR(label->color().r, colour.r, 1.0 / 255);
    EXPECT_NEAR(label->color().g, colour.g, 1.0 / 255);
    EXPECT_NEAR(label->color().b, colour.b, 1.0 / 255);
}

TEST_F(ElementsTest, EntryFieldOffOrNotEditableTakesNoTyping) {
    auto field = get<platform::EntryField>(ElementKind::EntryField, "field");
    ASSERT_TRUE(field.alive());
    // Types through the field's own QML function and returns whether it took the text.
    auto type = [&](const char* text) {
        QVariant took;
        QMetaObject::invokeMethod(item("field"), "userType", Q_RETURN_ARG(QVariant, took),
                                  Q_ARG(QVariant, QString(text)));
        return took.toBool();
    };
    EXPECT_TRUE(type("12"));
    EXPECT_EQ(field->text(), "12");
    field->setEditable(false);
    EXPECT_FALSE(type("13"));
    EXPECT_TRUE(item("field")->property("readOnly").toBool());
    // Made editable again first, so that the refusal of "14" comes from the field being off and
    // nothing else.
    field->setEditable(true);
    field->setOn(false);
    EXPECT_FALSE(field->isOn());
    EXPECT_FALSE(type("14"));
    EXPECT_EQ(field->text(), "12");

    auto placeholder = field->placeholder();
    ASSERT_TRUE(placeholder.alive());
    EXPECT_EQ(placeholder->text(), "a");
    // Writing to the placeholder element reaches the field's placeholderString property.
    placeholder->setText("x1");
    placeholder->setShown(false);
    EXPECT_EQ(item("field")->property("placeholderString").toString(), "x1");
    EXPECT_FALSE(placeholder->isShown());

    field->setBackgroundTint({0, 0, 0, 0});
    EXPECT_EQ(field->backgroundTint(), (platform::Color{0, 0, 0, 0}));
}

TEST_F(ElementsTest, ScaleIsPerAxisOnASceneObjectAndUniformElsewhere) {
    auto shape = get<platform::SceneNode>(ElementKind::SceneNode, "shape");
    shape->setLocalScale({2.85f, 1.3f, 0});
    EXPECT_EQ(shape->localScale(), (platform::Vec3{2.85f, 1.3f, 0}));
    // Measured in scene coordinates: 10 × 2.85 = 28.5 wide and 10 × 1.3 = 13 high.
    const auto scaled = item("shape")->mapRectToScene(QRectF(0, 0, 10, 10));
    EXPECT_NEAR(scaled.width(), 28.5, 1e-3);
    EXPECT_NEAR(scaled.height(), 13, 1e-3);

    auto plain = get<platform::SceneNode>(ElementKind::SceneNode, "plain");
    plain->setLocalScale({1.6f, 1.3f, 0});
    EXPECT_EQ(plain->localScale(), (platform::Vec3{1.6f, 1.3f, 0}));
    // A plain Item has a single scale factor, which takes the x value, 1.6; the element still
    // reports the whole vector it was given.
    EXPECT_FLOAT_EQ(static_cast<float>(item("plain")->scale()), 1.6f);
}

TEST_F(ElementsTest, PictureShowsTheAssetItIsGiven) {
    auto picture = get<platform::Picture>(ElementKind::Picture, "picture");
    // Assets are looked up by their key in the design's assets map, not by an item's objectName.
    auto asset = get<platform::PictureAsset>(ElementKind::PictureAsset, "Icon");
    ASSERT_TRUE(picture && asset);
    EXPECT_FALSE(picture->asset().alive());
    picture->setAsset(asset);
    EXPECT_EQ(picture->asset()->name(), "Icon");
    EXPECT_EQ(item("picture")->property("source").toUrl(), QUrl("qrc:/assets/pasoapaso.svg"));
    EXPECT_EQ(screen->element(ElementKind::PictureAsset, "Missing"), nullptr);
}

TEST_F(ElementsTest, ReferencesDieWithTheirScreen) {
    auto label = get<platform::Label>(ElementKind::Label, "label");
    ASSERT_TRUE(label.alive());
    // The label reference is still held here, yet it does not keep its element alive; using it
    // afterwards throws instead of reaching a destroyed item.
    screen.reset();
    EXPECT_FALSE(label.alive());
    EXPECT_THROW(label->text(), platform::NullReferenceError);
}

}  // namespace
}  // namespace qt_test
