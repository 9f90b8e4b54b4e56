// Build step: writes the program's icon as a PNG for the desktop's icon folders.
#include <cstdio>

#include "ui/app_icon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: vantrel-make-icon OUTPUT.png\n", stderr);
        return 2;
    }
    if (!vantrel::ui::Vantrel_Icon_Image().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "vantrel-make-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
