#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The headless tests see the same window whatever session they are started from: before Qt
// starts, the environment is cut down to what they need. No scale factor, font DPI, style or
// platform theme of the caller's reaches Qt, no desktop name (which picks a platform theme), no
// display, Wayland socket or session bus, no locale. Kept: the platform (ctest sets offscreen;
// offscreen when unset), PATH, HOME, TMPDIR, XDG_RUNTIME_DIR, and the options of GoogleTest and
// the sanitizers, which change how a run reports, not what it finds.
inline void UseTheTestEnvironment()
{
    const QStringList kept = {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("PATH"),
                              QStringLiteral("HOME"),            QStringLiteral("TMPDIR"),
                              QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("ASAN_OPTIONS"),
                              QStringLiteral("LSAN_OPTIONS"),    QStringLiteral("UBSAN_OPTIONS")};
    const QStringList names = QProcessEnvironment::systemEnvironment().keys();
    for (const QString& name : names)
        if (!kept.contains(name) && !name.startsWith(QLatin1String("GTEST_")))
            qunsetenv(name.toLocal8Bit().constData());
    qputenv("LANG", "C.UTF-8");
    // Headless, also when ctest lists the tests at build time.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
