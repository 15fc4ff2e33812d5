#pragma once

#include <QImage>
#include <QString>

// The window as a screen of 96 DPI shows it, drawn by a process of its own: this test program run
// again with a scale factor of 1. The scaled window is compared with it; drawing the reference in
// the same process would share whatever the ratio gets wrong.

// Run with this option and a folder, the program draws the references there and exits.
inline constexpr const char* kDrawReferencesOption = "--draw-96-dpi-references";
int drawReferences(const QString& folder);

struct ReferenceImages {
    QImage helpHidden;  // the window as it opens
    QImage helpShown;   // after "?"
};
// Drawn once per test run; null images if the drawing process failed.
const ReferenceImages& at96Dpi();
