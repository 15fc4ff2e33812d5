// Build-time tool: decodes the owl GIF with Qt's own GIF reader and writes its pixels as a C++
// table, so that the program shows the very same pixels without loading an image plugin and
// decoding the GIF at every start.
//
//   decode_owl OWL.gif OUT.inc
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: decode_owl OWL.gif OUT.inc\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    reader.setFormat("gif");
    const QImage decoded = reader.read();
    if (decoded.isNull()) {
        std::fprintf(stderr, "decode_owl: %s: %s\n", argv[1],
                     qPrintable(reader.errorString()));
        return 1;
    }
    // The format QPixmap is handed when it loads the GIF itself: straight, not premultiplied,
    // alpha.
    const QImage image = decoded.convertToFormat(QImage::Format_ARGB32);

    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "decode_owl: cannot write %s\n", argv[2]);
        return 1;
    }
    QTextStream text(&out);
    text << "// Generated at build time by decode_owl from " << QFileInfo(QString::fromLocal8Bit(argv[1])).fileName()
         << ": the owl's pixels, 0xAARRGGBB, row by row.\n"
         << "inline constexpr int kOwlWidth = " << image.width() << ";\n"
         << "inline constexpr int kOwlHeight = " << image.height() << ";\n"
         << "inline constexpr std::uint32_t kOwlArgb32[] = {\n";
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        text << "   ";
        for (int x = 0; x < image.width(); ++x)
            text << " 0x" << QString::number(row[x], 16).rightJustified(8, u'0') << ',';
        text << '\n';
    }
    text << "};\n";
    return out.error() == QFile::NoError ? 0 : 1;
}
