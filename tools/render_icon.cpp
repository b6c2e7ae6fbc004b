// zm-render-icon: draws the program's scalable icon as PNG files of the sizes
// the desktop's icon theme looks for, at build time, so that the package's
// bitmaps always match the SVG.
//   zm-render-icon ICON.svg OUTPUT-DIR SIZE...   writes OUTPUT-DIR/SIZExSIZE.png
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: zm-render-icon ICON.svg OUTPUT-DIR SIZE...\n");
        return 2;
    }
    // The icon holds no text, so no application object (and no display) is needed.
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "zm-render-icon: %s is no SVG image\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = std::stoi(argv[i]);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        const QString path = QString::fromLocal8Bit(argv[2]) + QStringLiteral("/%1x%1.png").arg(size);
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "zm-render-icon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
