// Build step: writes the program's icon as a PNG of the given size for the
// desktop's icon theme. The 32 x 32 drawing is enlarged by whole pixels to the
// nearest multiple at or above the size, so its cells stay sharp, and only then
// smoothed down to the size when that is not a multiple of 32.
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "ui/app_icon.h"

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 1 || size > 1024) {
        std::fputs("usage: vantrel-make-icon SIZE OUTPUT.png   (SIZE 1 to 1024)\n", stderr);
        return 2;
    }
    using vantrel::ui::kIcon_Size;
    const int whole = (size + kIcon_Size - 1) / kIcon_Size * kIcon_Size;
    QImage image = vantrel::ui::Vantrel_Icon_Image().scaled(whole, whole, Qt::IgnoreAspectRatio,
                                                            Qt::FastTransformation);
    if (whole != size) {
        image = image.convertToFormat(QImage::Format_ARGB32)
                    .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "vantrel-make-icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
