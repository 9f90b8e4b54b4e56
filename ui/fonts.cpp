#include "ui/fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <map>
#include <utility>

namespace vantrel::ui {

void Install_Font_Substitutes() {
    QStringList substitutes;
    substitutes << QStringLiteral("DejaVu Sans") << QStringLiteral("Liberation Sans");
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), substitutes);
}

QFont Pixel_Font(const char* family, int pixels, bool bold, bool italic) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

namespace {

// The first installed family among `family` and those fontconfig's rules put
// beside it: "Courier New" -> "Liberation Mono" where only its metric twin is
// installed. Empty if none is. Unlike Qt's search for a family that is not
// installed, it sorts no fonts and loads none.
QString Installed_Family(const QString& family) {
    const QStringList installed = QFontDatabase::families();
    FcPattern* pattern = FcPatternCreate();
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    QString found;
    FcChar8* candidate = nullptr;
    for (int i = 0;
         found.isEmpty() && FcPatternGetString(pattern, FC_FAMILY, i, &candidate) == FcResultMatch;
         ++i) {
        const QString candidate_family =
            QString::fromUtf8(reinterpret_cast<const char*>(candidate));
        if (installed.contains(candidate_family)) found = candidate_family;
    }
    FcPatternDestroy(pattern);
    return found;
}

}  // namespace

QFont With_Found_Family(QFont font) {
    static std::map<std::pair<QString, bool>, QString> found;
    const auto key = std::make_pair(font.family(), font.italic());
    auto at = found.find(key);
    if (at == found.end()) {
        QString family = Installed_Family(font.family());
        if (family.isEmpty()) family = QFontInfo(font).family();
        at = found.emplace(key, family).first;
    }
    font.setFamily(at->second);
    return font;
}

QFont Bit_Cell_Font() {
    QFont font(QStringLiteral("Courier New"));
    font.setPointSize(30);
    font.setBold(true);
    return With_Found_Family(font);
}

QFont Window_Font() {
    return Pixel_Font("MS Sans Serif", 13, true);
}
QFont Report_Font() {
    QFont font = Pixel_Font("Courier New", 19, true);
    // Whole-pixel advances (11 pixels here, not 11.4), so that the longest
    // line of any report fits the area, as on the desktops it was made for.
    font.setHintingPreference(QFont::PreferFullHinting);
    return With_Found_Family(font);
}
QFont Swatch_Font() {
    return With_Found_Family(Pixel_Font("Arial", 19, true));
}

}  // namespace vantrel::ui
