// Saves the screen of the display it runs on as a PNG file:
//   orvandel-screenshot [--crop] <file.png>
// --crop keeps only the part that differs from the bare screen's colour, which
// under Xvfb (no window manager) is exactly the windows on it.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstring>

namespace {

QRect contentRect(const QImage& image)
{
    const QRgb background = image.pixel(0, 0);
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box.isEmpty() ? image.rect() : box;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const bool crop = argc == 3 && std::strcmp(argv[1], "--crop") == 0;
    if (argc != 2 && !crop) {
        std::fprintf(stderr, "usage: orvandel-screenshot [--crop] <file.png>\n");
        return 2;
    }
    const char* path = argv[argc - 1];
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        std::fprintf(stderr, "orvandel-screenshot: no screen\n");
        return 1;
    }
    QImage image = screen->grabWindow(0).toImage();
    if (crop)
        image = image.copy(contentRect(image));
    if (!image.save(QString::fromLocal8Bit(path), "PNG")) {
        std::fprintf(stderr, "orvandel-screenshot: could not save %s\n", path);
        return 1;
    }
    return 0;
}
