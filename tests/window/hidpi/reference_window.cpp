/*
 * Two processes work together here through a temporary folder and an exit code. In the test
 * process at96Dpi() starts the same executable, whose main() hands the folder to drawReferences();
 * that saves two PNG files, which at96Dpi() loads after the child has ended.
 */
#include "reference_window.h"

#include "controls/score_column.h"
#include "main_window/drill.h"
#include "main_window/main_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

const char* const kHidden = "help-hidden.png";
const char* const kShown = "help-shown.png";

}  // namespace

int drawReferences(const QString& folder)
{
    Drill drill;
    MainWindow window(drill);
    window.show();
    // A ratio other than 1 fails the run, so a scaled drawing never passes for a reference.
    if (!QTest::qWaitForWindowExposed(&window) || window.devicePixelRatio() != 1)
        return 1;
    const QDir dir(folder);
    if (!window.grab().save(dir.filePath(QLatin1String(kHidden))))
        return 1;
    window.scoreColumn()->helpButton()->click();
    return window.grab().save(dir.filePath(QLatin1String(kShown))) ? 0 : 1;
}

const ReferenceImages& at96Dpi()
{
    // A failed attempt is kept too: later calls get the same null images without starting another
    // process.
    static const ReferenceImages images = [] {
        ReferenceImages drawn;
        QTemporaryDir folder;
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Replaces the factor that main() may have set from --scale-factor, which the child would
        // otherwise inherit.
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(),
                      {QLatin1String(kDrawReferencesOption), folder.path()});
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0)
            return drawn;
        // The images must be loaded before the return, when QTemporaryDir deletes the folder.
        const QDir dir(folder.path());
        drawn.helpHidden = QImage(dir.filePath(QLatin1String(kHidden)))
                               .convertToFormat(QImage::Format_RGB32);
        drawn.helpShown = QImage(dir.filePath(QLatin1String(kShown)))
                              .convertToFormat(QImage::Format_RGB32);
        return drawn;
    }();
    return images;
}
