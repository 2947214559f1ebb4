// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlContext>

#include "platform/qt/working_model.h"
#include "support.h"

namespace qt_test {
namespace {

using platform::Rational;
using platform::Value;
using platform::ValueKind;
using platform::Working;
using platform::qt::WorkingModel;

// Stands in for the quadratic calculator: presents whatever working a test gives it into
// three elements of the real quadratic design.
class Presenter : public platform::Component {
public:
    // The fixture registers the class and looks it up under this same name, so all three have to
    // change together.
    std::string_view className() const override { return "CalculadoraSegundoGrado"; }
    void declare(platform::Declaration& d) override {
        d.field("kNumber", kNumber).field("kNumber2", kNumber2).field("Slide1", Slide1);
    }
    // Hands over a shared copy, so the caller's Working may be a temporary. With `fresh` true the
    // new working replaces the rows already there; with false its rows follow them.
    void show(const Working& working, bool fresh = true) { present(std::make_shared<Working>(working), 0, fresh); }
    platform::Ref<platform::Label> kNumber;
    platform::Ref<platform::Label> kNumber2;
    platform::Ref<platform::Picture> Slide1;
};

// Builds a value of three parts in a fixed order: lead, sign, radicand. radical("-1", "+", "7")
// has the text " -1+  7". Lead and radicand must be whole numbers as text: std::stod and
// std::stoll throw on anything that does not start with a number, and "1.5" would give the number
// 1.5 beside the exact value 1.
Value radical(const char* lead, const char* sign, const char* radicand) {
    Value v;
    v.kind = ValueKind::radical;
    v.text = std::string(" ") + lead + sign + "  " + radicand;
    v.parts = {{"lead", lead, std::stod(lead), Rational{std::stoll(lead), 1}},
               {"sign", sign, std::nullopt, std::nullopt},
               {"radicand", radicand, std::stod(radicand), Rational{std::stoll(radicand), 1}}};
    return v;
}

// (-1 + √7) / 3 in two steps, the bar shown with the denominator, the answer with it.
Working firstRoot() {
    // Four actions in three timed steps, but three rows, because showing Slide1 writes no value.
    // The waits add up to 0.1, 0.2 and 0.4 s. kNumber2 is written twice, first 3 and then 6, so a
    // test can tell the latest write from the first.
    Working w;
    w.name = "formula";
    w.after(0.1f).write("kNumber", radical("-1", "+", "7"));
    w.after(0.1f).show("Slide1").write("kNumber2", Value::numberValue("3", 3.0, Rational{3, 1}));
    w.after(0.2f).write("kNumber2", Value::numberValue("6", 6.0, Rational{6, 1}));
    w.answer = platform::Answer{"roots", {{"x1", {radical("-1", "+", "7")}}}};
    return w;
}

// An unknown property gives an invalid QVariant and so an empty string: a misspelt name shows up
// as "" and not as an error.
std::string str(const std::unique_ptr<QObject>& object, const char* property) {
    return object->property(property).toString().toStdString();
}

// Loads the real quadratic screen with Presenter in the calculator's place. The session is
// declared first and so destroyed last, after the presenter reference. Objects from valueOf live
// in the session's QML engine, so a test declares them after the fixture and they go before it.
struct Fixture {
    std::unique_ptr<Session> session;
    std::shared_ptr<Presenter> presenter;
    // Borrowed from the session. It stays valid across screen loads, which the second test needs
    // when it reads the model after leaving the screen.
    WorkingModel* model = nullptr;

    Fixture() {
        // Static, so it is built once and outlives each session that was given a reference to it.
        static const platform::ComponentRegistry registry = [] {
            auto r = app::components();
            r.add("CalculadoraSegundoGrado", [] { return std::make_shared<Presenter>(); });
            return r;
        }();
        session = makeSession(true, registry);
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
        // used in a constructor. The tests therefore check the presenter themselves before they go
        // on.
        EXPECT_TRUE(session->loadScreen("EscenaSegundoGrado")) << joined(session->errors().lines());
        // The cast gives null if the screen holds some other class under this name.
        presenter = std::dynamic_pointer_cast<Presenter>(session->engine().component("CalculadoraSegundoGrado"));
        model = session->workingModel();
    }
    // Presents inside an engine dispatch, then settles so that posted Qt events are delivered
    // before anything is read. The start time is taken last, and later calls of advanceTo count
    // from it.
    void present(const Working& w, bool fresh = true) {
        session->engine().dispatch([&] { presenter->show(w, fresh); });
        settle();
        presentedAt = session->now();
    }
    // Half a frame past `seconds` after the last present, so that a wait due then has run.
    void advanceTo(double seconds) {
        // With frames of 1/60 s, advanceTo(0.1) has its limit at about 0.108 s: six frames (0.100)
        // fall short and the seventh (0.117) ends the loop. The half frame keeps rounding in the
        // clock from deciding whether a wait due at exactly 0.1 has run. A time already past steps
        // no frame.
        while (session->now() < presentedAt + seconds + Session::kFrameSeconds / 2) {
            session->stepVirtualFrame();
            settle();
        }
    }
    double presentedAt = 0;
    // A QML WorkingValue made in the screen's engine, as a design makes one.
    std::unique_ptr<QObject> valueOf(const char* element) {
        // The element name is pasted into QML source, so it must hold no quotes. The caller owns
        // the object made; if the QML does not compile, the result is null and the error text is
        // in the failure message.
        QQmlComponent component(&session->qmlEngine());
        component.setData(QByteArray("import PasoAPaso\nWorkingValue { element: \"") + element + "\" }", QUrl());
        std::unique_ptr<QObject> made(component.create(session->qmlEngine().rootContext()));
        EXPECT_NE(made, nullptr) << component.errorString().toStdString();
        return made;
    }
    QVariant rowData(int row, int role) const { return model->data(model->index(row), role); }
    // One entry per row, so comparing with a list also checks the number of rows.
    std::vector<bool> revealed() const {
        std::vector<bool> out;
        for (int row = 0; row < model->rowCount(); ++row)
            out.push_back(rowData(row, WorkingModel::RevealedRole).toBool());
        return out;
    }
    std::string itemText(const char* name) { return find(*session, name)->property("text").toString().toStdString(); }
};

TEST(WorkingModel, RevealsItsRowsOnTheStepClockAsTheElementsAreWritten) {
    Fixture f;
    ASSERT_NE(f.presenter, nullptr);
    ASSERT_NE(f.model, nullptr);
    // Made before anything is presented, so the checks below see these objects follow the model's
    // changes and not just their state at creation.
    const auto kNumber = f.valueOf("kNumber");
    const auto kNumber2 = f.valueOf("kNumber2");
    EXPECT_FALSE(kNumber->property("written").toBool());

    f.present(firstRoot());
    // Every step that writes is a row at once; none is revealed before its wait.
    ASSERT_EQ(f.model->rowCount(), 3);
    EXPECT_EQ(f.revealed(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(f.model->complete());
    EXPECT_EQ(f.rowData(0, WorkingModel::ElementRole).toString(), "kNumber");
    EXPECT_EQ(f.rowData(0, WorkingModel::KindRole).toString(), "radical");
    EXPECT_EQ(f.rowData(1, WorkingModel::ExactRole).toString(), "3");
    // Only the parts of a radical were given exact values, not the radical as a whole, so the role
    // is invalid here while the plain number in row 1 has one.
    EXPECT_FALSE(f.rowData(0, WorkingModel::ExactRole).isValid());
    EXPECT_EQ(f.rowData(0, WorkingModel::WorkingRole).toString(), "formula");

    // Each wait begins in the frame the step before it ran in.
    constexpr double frame = Session::kFrameSeconds;
    struct Moment {
        double at;
        std::vector<bool> revealed;
        const char* kNumber2Text;
    };
    // A step can run up to a frame after its wait is due, and the next wait counts from there. The
    // second moment therefore allows one extra frame and the third two: about 0.217 and 0.433 s
    // instead of 0.2 and 0.4.
    for (const Moment& m : {Moment{0.1, {true, false, false}, ""}, Moment{0.2 + frame, {true, true, false}, "3"},
                            Moment{0.4 + 2 * frame, {true, true, true}, "6"}}) {
        f.advanceTo(m.at);
        SCOPED_TRACE(m.kNumber2Text);
        EXPECT_EQ(f.revealed(), m.revealed);
        // The typed value and the element's text are the same moment's.
        EXPECT_EQ(str(kNumber, "text"), f.itemText("kNumber"));
        EXPECT_EQ(str(kNumber2, "text"), m.kNumber2Text);
        EXPECT_EQ(f.itemText("kNumber2"), m.kNumber2Text);
    }
    EXPECT_TRUE(f.model->complete());
    EXPECT_EQ(str(kNumber, "kind"), "radical");
    QString radicand;
    // Called by name through the meta-object, as QML reaches it. If the call failed, `radicand`
    // would stay empty and the next check would catch it.
    QMetaObject::invokeMethod(kNumber.get(), "partText", Q_RETURN_ARG(QString, radicand), Q_ARG(QString, "radicand"));
    EXPECT_EQ(radicand, "7");
    const QVariantList parts = kNumber->property("parts").toList();
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0].toMap().value("exact").toString(), "-1");
    // The sign part has no number, which reaches QML as an invalid value and not as 0.
    EXPECT_EQ(parts[1].toMap().value("number"), QVariant());
    EXPECT_EQ(kNumber2->property("number").toDouble(), 6.0);
    EXPECT_EQ(str(kNumber2, "exact"), "6");

    const QVariantMap answer = f.model->answer();
    EXPECT_EQ(answer.value("kind").toString(), "roots");
    const QVariantList x1 = answer.value("entries").toMap().value("x1").toList();
    ASSERT_EQ(x1.size(), 1);
    EXPECT_EQ(x1[0].toMap().value("kind").toString(), "radical");
    // Index 2 is the radicand, from the order of the parts in radical().
    EXPECT_EQ(x1[0].toMap().value("parts").toList().at(2).toMap().value("text").toString(), "7");
}

TEST(WorkingModel, ANewSolveKeepsWhatTheElementsShowUntilItWritesThemAndALoadForgetsAll) {
    Fixture f;
    ASSERT_NE(f.presenter, nullptr);
    const auto kNumber = f.valueOf("kNumber");
    f.present(firstRoot());
    // Past the last wait at 0.4 s and its extra frames, so the whole first working has run.
    f.advanceTo(0.5);
    ASSERT_EQ(str(kNumber, "kind"), "radical");

    Working again;
    again.name = "formula";
    again.after(0.1f).write("kNumber", Value::numberValue("5", 5.0, Rational{5, 1}));
    f.present(again);
    // The fresh working replaces the rows and the answer; the element still shows the root.
    EXPECT_EQ(f.model->rowCount(), 1);
    EXPECT_TRUE(f.model->answer().isEmpty());
    EXPECT_EQ(str(kNumber, "kind"), "radical");
    EXPECT_EQ(str(kNumber, "text"), f.itemText("kNumber"));
    // Counts from the second present, not from the start of the test.
    f.advanceTo(0.1);
    EXPECT_EQ(str(kNumber, "kind"), "number");
    EXPECT_EQ(str(kNumber, "text"), "5");
    EXPECT_EQ(f.itemText("kNumber"), "5");

    // A further stage follows the rows before it; its answer becomes the screen's.
    f.present(firstRoot(), false);
    // One row kept from `again` plus three new ones. The kept row stays revealed while the new
    // ones wait their turn.
    EXPECT_EQ(f.model->rowCount(), 4);
    EXPECT_EQ(f.revealed(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(f.model->answer().value("kind").toString(), "roots");

    ASSERT_TRUE(f.session->loadScreen("Inicio"));
    settle();
    EXPECT_EQ(f.model->rowCount(), 0);
    // The object belongs to the test and not to the screen, so it outlives the load and can show
    // that its value was reset.
    EXPECT_FALSE(kNumber->property("written").toBool());
    EXPECT_EQ(str(kNumber, "kind"), "none");
    EXPECT_TRUE(f.model->answer().isEmpty());
}

TEST(WorkingModel, EveryScreenReachesItThroughItsDesign) {
    auto session = makeSession(true);
    for (const auto& name : platform::qt::QtScreenLoader::screenNames()) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(session->loadScreen(name.toStdString()));
        settle();
        // Compares pointers: each design must expose the session's one model, not a copy. A
        // property of another type would convert to null and fail.
        EXPECT_EQ(session->screenRoot()->property("working").value<WorkingModel*>(), session->workingModel());
    }
}

}  // namespace
}  // namespace qt_test
