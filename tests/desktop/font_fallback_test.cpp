// Where Arial, Times New Roman and their Liberation twins are missing, the window's fonts take the
// other faces drawn to the same metrics (URW's Nimbus Sans and Nimbus Roman) before any face that
// is merely of the same kind. Fonts are looked up once per process, so each case runs this
// program again under a fontconfig configuration that the test writes, hiding the faces named.
#include "desktop/appearance/fonts.h"
#include "layout/window_layout.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kPrintFacesOption = "--print-faces";

// The faces the window's three fonts resolve to, one a line: text, heading, board caption.
int printFaces()
{
    for (const Layout::FontSpec* layoutFont : Layout::kFonts) {
        const QFontInfo info(fontOf(*layoutFont));
        std::printf("%s|%d\n", qPrintable(info.family()), info.italic() ? 1 : 0);
    }
    return 0;
}

// The system's rules with the fonts the test packages install (Liberation, DejaVu, URW's), whatever
// else is installed here, less the faces of the families named. (Rejected by family, not by file
// name: Qt 6.8 lists the faces of files that a glob rejects, fontconfig's own tools do not.)
QString configHiding(const QDir& folder, const QStringList& families)
{
    QString rejects;
    for (const QString& family : families)
        rejects += QStringLiteral("<pattern><patelt name=\"family\"><string>%1</string>"
                                  "</patelt></pattern>")
                       .arg(family);
    QString path = folder.filePath(QStringLiteral("fonts.conf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                              "<fontconfig>"
                              "<dir>/usr/share/fonts/truetype/liberation2</dir>"
                              "<dir>/usr/share/fonts/truetype/liberation</dir>"
                              "<dir>/usr/share/fonts/truetype/dejavu</dir>"
                              "<dir>/usr/share/fonts/opentype/urw-base35</dir>"
                              "<dir>/usr/share/fonts/type1/urw-base35</dir>"
                              "<cachedir>/var/cache/fontconfig</cachedir><cachedir>%2</cachedir>"
                              "<include ignore_missing=\"no\">/etc/fonts/conf.d</include>"
                              "<selectfont><rejectfont>%1</rejectfont></selectfont>"
                              "</fontconfig>\n")
                   .arg(rejects, folder.filePath(QStringLiteral("cache")))
                   .toUtf8());
    return path;
}

QStringList facesWithout(const QStringList& families)
{
    QTemporaryDir folder;
    const QString config = configHiding(QDir(folder.path()), families);
    if (config.isEmpty())
        return {};
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), config);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("FONTCONFIG_PATH"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {QLatin1String(kPrintFacesOption)});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'),
                                                                      Qt::SkipEmptyParts);
}

// Qt names a family that more than one foundry provides with the foundry: "Nimbus Sans [urw]".
bool isFamily(const QString& face, const char* family)
{
    const QString name = face.section(QLatin1Char('|'), 0, 0);
    return name == QLatin1String(family) || name.startsWith(QLatin1String(family) + QLatin1String(" ["));
}

// The layout's families (the Windows fonts) and their Liberation and Chrome OS twins.
QStringList layoutFamiliesAndTwins()
{
    QStringList families;
    for (const Layout::FontSpec* font : Layout::kFonts)
        families << QString::fromLatin1(font->family);
    for (const MetricTwins& entry : kMetricTwins)
        for (const char* twin : entry.twins)
            families << QString::fromLatin1(twin);
    families.removeDuplicates();
    return families;
}
const QStringList kLayoutFamiliesAndTwins = layoutFamiliesAndTwins();

TEST(FontFallback, WithoutLiberationTheUrwFacesOfTheSameMetricsAreTaken)
{
    const QStringList faces = facesWithout(kLayoutFamiliesAndTwins);
    ASSERT_EQ(faces.size(), 3) << "the program printed no faces";
    EXPECT_TRUE(isFamily(faces[0], "Nimbus Sans")) << "text font: " << faces[0].toStdString();
    EXPECT_TRUE(isFamily(faces[1], "Nimbus Sans")) << "heading font: " << faces[1].toStdString();
    EXPECT_TRUE(isFamily(faces[2], "Nimbus Roman"))
        << "board caption font: " << faces[2].toStdString();
    EXPECT_TRUE(faces[1].endsWith(QLatin1String("|1"))) << "the heading is italic";
    EXPECT_TRUE(faces[2].endsWith(QLatin1String("|1"))) << "the board caption is italic";
}

TEST(FontFallback, WithNoFaceOfTheSameMetricsOneOfTheSameKindIsTaken)
{
    // Every sans-serif and serif face of those metrics hidden: the serif caption stays serif.
    const QStringList faces = facesWithout(
        kLayoutFamiliesAndTwins +
        QStringList{QStringLiteral("Nimbus Sans"), QStringLiteral("Nimbus Roman"),
                    QStringLiteral("Nimbus Sans L"), QStringLiteral("Nimbus Roman No9 L")});
    ASSERT_EQ(faces.size(), 3) << "the program printed no faces";
    EXPECT_TRUE(isFamily(faces[2], "DejaVu Serif"))
        << "board caption font: " << faces[2].toStdString();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], kPrintFacesOption) == 0)
        return printFaces();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
