#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The headless tests see the same window whatever session they are started from: before Qt
// starts, the environment is cut down to what they need. No scale factor, font DPI, style or
// platform theme of the caller's reaches Qt, no desktop name (which picks a platform theme), no
// display, Wayland socket or session bus, no locale. Kept: the platform (ctest sets offscreen;
// offscreen when unset), the folder of the fonts the offscreen platform finds on Windows (the
// test run's own), PATH, TMPDIR, and the options of GoogleTest and the sanitizers, which change
// how a run reports, not what it finds. HOME is a fresh empty folder, so that no settings
// of the user's (fontconfig's, Qt's) take part, and XDG_RUNTIME_DIR a private folder in it, where
// no session bus of the user's (and no screen reader on it) is found; only the user's caches are
// still used, which change how fast fonts are found, not which.
inline void useTheTestEnvironment()
{
    // The caller's caches, named before HOME changes.
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty() && !qEnvironmentVariableIsEmpty("HOME"))
        cache = qEnvironmentVariable("HOME") + QStringLiteral("/.cache");
    static const QTemporaryDir home(QDir::tempPath() + QStringLiteral("/kvadreli-home-XXXXXX"));
    const QStringList kept = {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("QT_QPA_FONTDIR"),
                              QStringLiteral("PATH"),            QStringLiteral("TMPDIR"),
                              QStringLiteral("ASAN_OPTIONS"),    QStringLiteral("LSAN_OPTIONS"),
                              QStringLiteral("UBSAN_OPTIONS")};
    const QStringList names = QProcessEnvironment::systemEnvironment().keys();
    for (const QString& name : names)
        if (!kept.contains(name) && !name.startsWith(QLatin1String("GTEST_")))
            qunsetenv(name.toLocal8Bit().constData());
    qputenv("LANG", "C.UTF-8");
    if (home.isValid()) {
        qputenv("HOME", QFile::encodeName(home.path()));
        const QString runtime = home.filePath(QStringLiteral("runtime"));
        if (QDir().mkdir(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
    if (!cache.isEmpty())
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
    // Headless, also when ctest lists the tests at build time.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
