// Where Arial, Times New Roman and their Liberation twins are missing, the window's fonts take the
// other faces drawn to the same metrics (URW's Nimbus Sans and Nimbus Roman) before any face that
// is merely of the same kind, and without those a face of the same kind. Fonts are looked up once
// per process, so each case runs this program again under a fontconfig configuration that the
// test writes, which offers the faces the case names and no others.
#include "desktop/fonts.h"
#include "layout/window_layout.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

constexpr const char* kPrintFacesOption = "--print-faces";

// The faces the window's three fonts resolve to, one a line: text, heading, board caption.
int PrintFaces()
{
    for (const Layout::FontSpec* layoutFont :
         {&Layout::kTextFont, &Layout::kHeadingFont, &Layout::kBoardCaptionFont}) {
        const QFontInfo info(FontOf(*layoutFont));
        std::printf("%s|%d\n", qPrintable(info.family()), info.italic() ? 1 : 0);
    }
    return 0;
}

// The faces of the URW base 35 set (fonts-urw-base35) whose file names start with one of the
// prefixes, wherever the system keeps them.
QStringList UrwFaceFiles(const QStringList& prefixes)
{
    QStringList files;
    QDirIterator it(QStringLiteral("/usr/share/fonts"), {QStringLiteral("*.otf")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        for (const QString& prefix : prefixes)
            if (it.fileName().startsWith(prefix + QLatin1Char('-')))
                files << path;
    }
    return files;
}

// A fontconfig configuration with the system's rules (the aliases of families drawn to the same
// metrics, the generic families and what each prefers) over the given faces alone, in a folder
// of their own: what the program finds comes from the faces the test set up, whatever else this
// machine has installed.
QString ConfigWithOnly(const QDir& folder, const QStringList& faceFiles)
{
    if (!folder.mkpath(QStringLiteral("fonts")))
        return {};
    for (const QString& file : faceFiles)
        if (!QFile::link(file, folder.filePath(QStringLiteral("fonts/") + QFileInfo(file).fileName())))
            return {};
    QString path = folder.filePath(QStringLiteral("fonts.conf"));
    QFile config(path);
    if (!config.open(QIODevice::WriteOnly))
        return {};
    config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                "<fontconfig><dir>%1</dir><cachedir>%2</cachedir>"
                                "<include ignore_missing=\"yes\">/etc/fonts/conf.d</include>"
                                "</fontconfig>\n")
                     .arg(folder.filePath(QStringLiteral("fonts")),
                          folder.filePath(QStringLiteral("cache")))
                     .toUtf8());
    return path;
}

// The faces the window's fonts resolve to (PrintFaces) in a run of this program that sees only
// the URW faces of the given families' files. Its home is a fresh folder, so that no fontconfig
// settings of the user's take part.
QStringList FacesFromOnly(const QStringList& prefixes)
{
    const QStringList files = UrwFaceFiles(prefixes);
    if (files.isEmpty())
        return {};
    QTemporaryDir folder;
    const QString config = ConfigWithOnly(QDir(folder.path()), files);
    if (config.isEmpty())
        return {};
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), config);
    environment.insert(QStringLiteral("HOME"), folder.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("FONTCONFIG_PATH"));
    environment.remove(QStringLiteral("FONTCONFIG_SYSROOT"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {QLatin1String(kPrintFacesOption)});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'),
                                                                      Qt::SkipEmptyParts);
}

// Qt names a family that more than one foundry provides with the foundry: "Nimbus Sans [urw]".
bool IsFamily(const QString& face, const char* family)
{
    const QString name = face.section(QLatin1Char('|'), 0, 0);
    return name == QLatin1String(family) || name.startsWith(QLatin1String(family) + QLatin1String(" ["));
}
bool IsOneOf(const QString& face, std::initializer_list<const char*> families)
{
    return std::any_of(families.begin(), families.end(),
                       [&](const char* family) { return IsFamily(face, family); });
}

// URW's faces of the layout's metrics beside a sans-serif and a serif face of other metrics.
TEST(FontFallback, WithoutLiberationTheUrwFacesOfTheSameMetricsAreTaken)
{
    const QStringList faces =
        FacesFromOnly({QStringLiteral("NimbusSans"), QStringLiteral("NimbusRoman"),
                       QStringLiteral("URWGothic"), QStringLiteral("C059")});
    ASSERT_EQ(faces.size(), 3) << "the program printed no faces (is fonts-urw-base35 installed?)";
    EXPECT_TRUE(IsFamily(faces[0], "Nimbus Sans")) << "text font: " << faces[0].toStdString();
    EXPECT_TRUE(IsFamily(faces[1], "Nimbus Sans")) << "heading font: " << faces[1].toStdString();
    EXPECT_TRUE(IsFamily(faces[2], "Nimbus Roman"))
        << "board caption font: " << faces[2].toStdString();
    EXPECT_TRUE(faces[1].endsWith(QLatin1String("|1"))) << "the heading is italic";
    EXPECT_TRUE(faces[2].endsWith(QLatin1String("|1"))) << "the board caption is italic";
}

// No face of the layout's metrics: the sans-serif texts take the sans-serif face, the serif
// caption one of the serif faces, italic where the layout asks for it.
TEST(FontFallback, WithNoFaceOfTheSameMetricsOneOfTheSameKindIsTaken)
{
    const QStringList faces = FacesFromOnly(
        {QStringLiteral("URWGothic"), QStringLiteral("C059"), QStringLiteral("P052")});
    ASSERT_EQ(faces.size(), 3) << "the program printed no faces (is fonts-urw-base35 installed?)";
    EXPECT_TRUE(IsFamily(faces[0], "URW Gothic")) << "text font: " << faces[0].toStdString();
    EXPECT_TRUE(IsFamily(faces[1], "URW Gothic")) << "heading font: " << faces[1].toStdString();
    EXPECT_TRUE(IsOneOf(faces[2], {"C059", "P052"}))
        << "board caption font: " << faces[2].toStdString();
    EXPECT_TRUE(faces[1].endsWith(QLatin1String("|1"))) << "the heading is italic";
    EXPECT_TRUE(faces[2].endsWith(QLatin1String("|1"))) << "the board caption is italic";
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], kPrintFacesOption) == 0)
        return PrintFaces();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
