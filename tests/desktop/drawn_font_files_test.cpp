// Before Qt starts, fontconfig is made to know only the files the window's fonts pick. For each set
// of installed fonts (a fontconfig configuration the test writes), the files kept are those that
// fontconfig's own tool picks with every font known (and, where one lacks letters of the window's
// texts, the files that hold them), the window drawn with them is pixel for pixel the window drawn
// with every font, and a rule of the user's own still reaches the faces. Fonts
// are listed once per process, so each case runs this program again under its configuration.
#include "desktop/appearance/drawn_font_files.h"
#include "desktop/appearance/fonts.h"
#include "layout/window_layout.h"
#include "main_window/drill.h"
#include "main_window/main_window.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr const char* kPrintOption = "--print";
constexpr const char* kOnlyDrawn = "only-drawn";

// Grey pixels in a line of the window's text drawn black on white: none without antialiasing.
int greyPixels()
{
    QImage image(400, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(fontOf(Layout::kTextFont));
        painter.setPen(Qt::black);
        painter.drawText(4, 28, QString::fromUtf8(Layout::kBoardCaption));
    }
    int grey = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb pixel = image.pixel(x, y); pixel != qRgb(0, 0, 0) && pixel != qRgb(255, 255, 255))
                ++grey;
    return grey;
}

// What the window draws under the current configuration, one item a line: the files fontconfig
// knows ("file" and the file's name), the faces the three fonts resolve to ("face ..."), the grey
// pixels of a line of text ("grey n") and a digest of the whole window's pixels ("window ...").
int print()
{
    if (FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem); fonts != nullptr)
        for (int i = 0; i < fonts->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                std::printf("file %s\n",
                            qPrintable(QFileInfo(QString::fromUtf8(reinterpret_cast<const char*>(file))).fileName()));
        }
    for (const Layout::FontSpec* font : Layout::kFonts) {
        const QFontInfo info(fontOf(*font));
        std::printf("face %s|%s|%d\n", qPrintable(info.family()), qPrintable(info.styleName()),
                    info.italic() ? 1 : 0);
    }
    std::printf("grey %d\n", greyPixels());
    Drill drill;
    MainWindow window(drill);
    const QImage pixels = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::printf("window %s\n",
                QCryptographicHash::hash(QByteArrayView(pixels.constBits(), pixels.sizeInBytes()),
                                         QCryptographicHash::Sha256)
                    .toHex()
                    .constData());
    return 0;
}

// A font file copied into the set's own folder ("@/own"), under a name of the test's.
struct Copy {
    QString from;
    QString to;
};

// An installed set of fonts: the folders fontconfig is told of ("@" stands for the test's folder),
// files of the set's own, and rules of the set's own (how a test makes a font that is not
// installed).
struct FontSet {
    const char* name;
    QStringList folders;
    std::vector<Copy> copies;
    QString rules;
};

class Configuration {
public:
    // The set's configuration: its folders, the system's rules, and caches of the test's own for
    // folders the system has none for.
    explicit Configuration(const FontSet& set, const QString& userRules = {})
    {
        QDir(dir_.path()).mkpath(QStringLiteral("own"));
        for (const Copy& copy : set.copies)
            EXPECT_TRUE(QFile::copy(copy.from, path(QStringLiteral("own/") + copy.to))) << copy.from.toStdString();
        QString folders = QStringLiteral("<dir>%1</dir>").arg(path(QStringLiteral("own")));
        for (const QString& folder : set.folders)
            folders += QStringLiteral("<dir>%1</dir>").arg(QString(folder).replace(
                QStringLiteral("@"), dir_.path()));
        write(QStringLiteral("fonts.conf"),
              QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                             "<fontconfig>%1<cachedir>/var/cache/fontconfig</cachedir>"
                             "<cachedir>%2/cache</cachedir>%3"
                             "<include ignore_missing=\"no\">/etc/fonts/conf.d</include>"
                             "</fontconfig>\n")
                  .arg(folders, dir_.path(), QString(set.rules).replace(QStringLiteral("@"), dir_.path())));
        // The user's own rules, where the system's rules look for them.
        QDir(dir_.path()).mkpath(QStringLiteral("config/fontconfig"));
        write(QStringLiteral("config/fontconfig/fonts.conf"),
              QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>%1</fontconfig>\n").arg(userRules));
    }

    QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

    // The file that fontconfig's own tool picks for a font of the layout.
    QString picked(const Layout::FontSpec& font) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(QStringLiteral("fc-match"),
                      {QStringLiteral("--format=%{file}"),
                       QStringLiteral("%1:slant=%2:weight=regular:pixelsize=%3")
                           .arg(QString::fromLatin1(font.family))
                           .arg(font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN)
                           .arg(font.pixelSize)});
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            return QStringLiteral("(fc-match failed)");
        return QFileInfo(QString::fromUtf8(process.readAllStandardOutput())).fileName();
    }

    // What this program prints under the configuration, with or without the files limited.
    QStringList drawn(bool onlyDrawn) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments{QLatin1String(kPrintOption)};
        if (onlyDrawn)
            arguments << QLatin1String(kOnlyDrawn);
        process.start(QCoreApplication::applicationFilePath(), arguments);
        if (!process.waitForFinished(120000) || process.exitCode() != 0)
            return {QStringLiteral("(the program failed)")};
        return QString::fromUtf8(process.readAllStandardOutput())
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    void write(const QString& name, const QString& text) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), path(QStringLiteral("fonts.conf")));
        environment.remove(QStringLiteral("FONTCONFIG_PATH"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        environment.insert(QStringLiteral("HOME"), dir_.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }

    QTemporaryDir dir_;
};

// The printed items of that kind, sorted, as one text for comparing and reporting.
std::string lines(const QStringList& printed, const QString& kind)
{
    QStringList lines;
    for (const QString& line : printed)
        if (line.startsWith(kind + QLatin1Char(' ')))
            lines << line.mid(kind.size() + 1);
    lines.sort();
    return lines.join(QLatin1String(", ")).toStdString();
}

qsizetype count(const QStringList& printed, const QString& kind)
{
    return std::ranges::count_if(printed, [&](const QString& line) {
        return line.startsWith(kind + QLatin1Char(' '));
    });
}

// Liberation 2's folder: fonts-liberation2 on Debian 12 (where "liberation" may hold Liberation 1),
// fonts-liberation on Debian 13.
QString liberationFolder()
{
    for (const char* folder : {"/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/truetype/liberation"})
        if (QFileInfo::exists(QString::fromLatin1(folder) + QStringLiteral("/LiberationSans-Regular.ttf")))
            return QString::fromLatin1(folder);
    return QStringLiteral("(Liberation 2 is not installed)");
}
const QString kLiberation = liberationFolder();
const QString kDejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu");

// Liberation's three faces again, under the Windows fonts' file and family names.
const std::vector<Copy> kWindowsFonts{
    {kLiberation + QStringLiteral("/LiberationSans-Regular.ttf"), QStringLiteral("arial.ttf")},
    {kLiberation + QStringLiteral("/LiberationSans-Italic.ttf"), QStringLiteral("ariali.ttf")},
    {kLiberation + QStringLiteral("/LiberationSerif-Italic.ttf"), QStringLiteral("timesi.ttf")}};
QString renamedTo(const char* file, const char* family)
{
    return QStringLiteral("<match target=\"scan\"><test name=\"file\"><string>@/own/%1</string>"
                          "</test><edit name=\"family\" mode=\"assign_replace\"><string>%2</string>"
                          "</edit></match>")
        .arg(QString::fromLatin1(file), QString::fromLatin1(family));
}

struct Case {
    FontSet set;
    QStringList files;      // the files picked: text, heading, board caption
    QStringList fallbacks;  // the files kept besides, for letters that those lack
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.set.name; }

class DrawnFontFiles : public ::testing::TestWithParam<Case> {};

TEST_P(DrawnFontFiles, KeepsTheFilesFontconfigPicksAndDrawsTheSameWindow)
{
    const Case& c = GetParam();
    const Configuration configuration(c.set);
    // The expectation, and fontconfig's own tool agreeing with it.
    QStringList picked;
    for (const Layout::FontSpec* font : Layout::kFonts)
        picked << configuration.picked(*font);
    ASSERT_EQ(picked.join(QLatin1String(", ")).toStdString(),
              c.files.join(QLatin1String(", ")).toStdString())
        << "fontconfig's own tool picks other files than the case expects";

    const QStringList all = configuration.drawn(false);
    const QStringList onlyDrawn = configuration.drawn(true);
    QStringList expectedFiles = c.files + c.fallbacks;
    expectedFiles.removeDuplicates();
    expectedFiles.sort();
    EXPECT_EQ(lines(onlyDrawn, QStringLiteral("file")),
              expectedFiles.join(QLatin1String(", ")).toStdString());
    EXPECT_GT(count(all, QStringLiteral("file")), expectedFiles.size())
        << "the set holds more faces than the window draws with";
    EXPECT_EQ(lines(onlyDrawn, QStringLiteral("face")), lines(all, QStringLiteral("face")));
    ASSERT_EQ(count(all, QStringLiteral("window")), 1) << all.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines(onlyDrawn, QStringLiteral("window")), lines(all, QStringLiteral("window")))
        << "the window's pixels differ";
}

INSTANTIATE_TEST_SUITE_P(
    FontSets, DrawnFontFiles,
    ::testing::Values(
        Case{{"LiberationOnly", {kLiberation}, {}, {}},
             {"LiberationSans-Regular.ttf", "LiberationSans-Italic.ttf",
              "LiberationSerif-Italic.ttf"}, {}},
        Case{{"LiberationAndNoto",
              {kLiberation, QStringLiteral("/usr/share/fonts/truetype/noto"),
               QStringLiteral("/usr/share/fonts/opentype/noto")},
              {},
              {}},
             {"LiberationSans-Regular.ttf", "LiberationSans-Italic.ttf",
              "LiberationSerif-Italic.ttf"}, {}},
        Case{{"ArialAndTimesNewRoman",
              {kLiberation},
              kWindowsFonts,
              renamedTo("arial.ttf", "Arial") + renamedTo("ariali.ttf", "Arial") +
                  renamedTo("timesi.ttf", "Times New Roman")},
             {"arial.ttf", "ariali.ttf", "timesi.ttf"}, {}},
        // Neither the fonts nor a face of their metrics, only upright faces of DejaVu: the
        // sans-serif face for both Arials, slanted by fontconfig's rules for the italic, and the
        // serif one for Times.
        Case{{"NoMetricTwin",
              {},
              {{kDejaVu + QStringLiteral("/DejaVuSans.ttf"), QStringLiteral("DejaVuSans.ttf")},
               {kDejaVu + QStringLiteral("/DejaVuSans-Bold.ttf"), QStringLiteral("DejaVuSans-Bold.ttf")},
               {kDejaVu + QStringLiteral("/DejaVuSerif.ttf"), QStringLiteral("DejaVuSerif.ttf")}},
              {}},
             {"DejaVuSans.ttf", "DejaVuSans.ttf", "DejaVuSerif.ttf"}, {}},
        // An Arial that lacks the Russian letters (a face with Latin letters only, under
        // Arial's name, for both Arials): the next files in fontconfig's order that hold them,
        // Liberation's, are kept for them, so that the Russian texts are drawn as with every
        // font known.
        Case{{"ArialWithoutCyrillic",
              {kLiberation},
              {{QStringLiteral("/usr/share/fonts/truetype/noto/NotoSansMath-Regular.ttf"),
                QStringLiteral("arial.ttf")}},
              renamedTo("arial.ttf", "Arial")},
             {"arial.ttf", "arial.ttf", "LiberationSerif-Italic.ttf"},
             {"LiberationSans-Regular.ttf", "LiberationSans-Italic.ttf"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.set.name); });

// A rule of the user's own fontconfig configuration (here: no antialiasing) still reaches the
// faces the window draws with.
TEST(DrawnFontFilesUserRules, ReachTheFaces)
{
    const FontSet liberation{"Liberation", {kLiberation}, {}, {}};
    const QStringList plain = Configuration(liberation).drawn(true);
    const QStringList unsmoothed =
        Configuration(liberation, QStringLiteral("<match target=\"font\"><edit name=\"antialias\" "
                                                 "mode=\"assign\"><bool>false</bool></edit></match>"))
            .drawn(true);
    ASSERT_EQ(count(plain, QStringLiteral("grey")), 1) << plain.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(count(plain, QStringLiteral("file")), 0) << "the configuration holds Liberation's files";
    EXPECT_NE(lines(plain, QStringLiteral("grey")), "0") << "antialiased text has grey edges";
    EXPECT_EQ(lines(unsmoothed, QStringLiteral("grey")), "0")
        << "the user's rule turns antialiasing off";
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], kPrintOption) == 0) {
        if (argc == 3 && std::strcmp(argv[2], kOnlyDrawn) == 0)
            useOnlyDrawnFontFiles();
        const QApplication app(argc, argv);
        return print();
    }
    const QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
