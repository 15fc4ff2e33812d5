// Keyboard play coming and going with the screen-reader mode, headless: wherever the focus was
// when the mode changed, it never stays on something that no longer takes it, and goes to «?».
#include "case_name.h"
#include "window_fixture.h"
#include "controls/wrapped_text.h"

#include <QAccessible>
#include <QApplication>
#include <gtest/gtest.h>

#include <string>

namespace {

std::string focused()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : "(none)";
}

struct RescueCase {
    std::string name;
    bool modeOnAtFirst;
    // Where the focus is put, the help opened first if need be.
    enum class Where { Cell, HelpText, HiddenClose } where;
};

class KeyboardPlayTest : public WindowTest, public ::testing::WithParamInterface<RescueCase> {
protected:
    void TearDown() override { QAccessible::setActive(false); }
    static void setMode(bool on)
    {
        QAccessible::setActive(on);
        QCoreApplication::processEvents();
    }
};

TEST_P(KeyboardPlayTest, AFocusLeftOnWhatNoLongerTakesItGoesToHelp)
{
    const RescueCase& c = GetParam();
    setMode(c.modeOnAtFirst);
    switch (c.where) {
    case RescueCase::Where::Cell: window_->board()->cellAt(2, 0).setFocus(); break;
    case RescueCase::Where::HelpText:
        // «?» by keyboard, which in the mode puts the focus on the help text.
        window_->scoreColumn()->helpButton()->setFocus();
        QTest::keyClick(handle_, Qt::Key_Space);
        ASSERT_TRUE(window_->helpPanel()->isShown());
        break;
    case RescueCase::Where::HiddenClose: window_->helpPanel()->closeButton()->setFocus(); break;
    }
    const QWidget* put = QApplication::focusWidget();
    ASSERT_NE(put, nullptr);
    ASSERT_NE(put, window_->scoreColumn()->helpButton()) << "the focus is somewhere else first";
    setMode(!c.modeOnAtFirst);
    EXPECT_EQ(focused(), Layout::kHelpButton.name) << "from " << put->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeyboardPlayTest,
    ::testing::Values(
        RescueCase{"the mode off on a cell", true, RescueCase::Where::Cell},
        RescueCase{"the mode off on the help text", true, RescueCase::Where::HelpText},
        RescueCase{"the mode on on the hidden close button", false,
                   RescueCase::Where::HiddenClose}),
    CaseName());

}  // namespace
