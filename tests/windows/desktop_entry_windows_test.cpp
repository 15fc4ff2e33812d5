// The window's icon on Windows: the owl of the program's own file, at each of its sizes.
#include "desktop/window_keeping/desktop_entry.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

TEST(ProgramIconTest, TheWindowTakesTheOwlFromTheProgramsFile)
{
    QWidget window;
    // A stand-in that the file's icon replaces.
    QPixmap standIn(10, 10);
    standIn.fill(Qt::red);
    showAsTheProgram(window, standIn);

    const QIcon icon = window.windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int side : {16, 32, 48, 256})
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side << " px";
    // The owl stands in the middle of a square of transparency: its belly is opaque, the
    // square's corners are clear.
    const QImage large = icon.pixmap(QSize(256, 256)).toImage();
    ASSERT_EQ(large.size(), QSize(256, 256));
    EXPECT_EQ(qAlpha(large.pixel(128, 160)), 255);
    EXPECT_EQ(qAlpha(large.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(large.pixel(255, 255)), 0);
    EXPECT_NE(large.pixelColor(128, 160), QColor(Qt::red));
}
