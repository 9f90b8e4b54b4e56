/*
 * Holds one separator for the whole process, '.' until it is set directly or read from the user's
 * numeric locale.
 */
#include "core/decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>

namespace vantrel {

namespace {
char g_separator = '.';
}

char Decimal_Separator() {
    return g_separator;
}

void Set_Decimal_Separator(char separator) {
    g_separator = separator;
}

void Read_Decimal_Separator() {
    // A private locale object: the process-wide locale is left alone.
    locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (user == static_cast<locale_t>(nullptr)) {
        g_separator = '.';
        return;
    }
    const char* radix = nl_langinfo_l(RADIXCHAR, user);
    // The byte is copied out before freelocale, because the string may go with the locale object.
    g_separator = (radix != nullptr && std::strlen(radix) == 1) ? radix[0] : '.';
    freelocale(user);
}

}  // namespace vantrel
