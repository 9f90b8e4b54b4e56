/*
 * Speaks through Qt's accessibility layer: a factory gives the announcer the notification role,
 * and Announce makes the empty widget appear under a new name.
 */
#include "ui/word_announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace vantrel::ui {

namespace {

QAccessibleInterface* Announcer_Factory(const QString& class_name, QObject* object) {
    // Null for other classes lets Qt go on to its other factories.
    if (class_name != QLatin1String(Word_Announcer::staticMetaObject.className())) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

}  // namespace

Word_Announcer::Word_Announcer(QWidget* parent) : QWidget(parent) {
    // The static makes the first announcer install the factory, once for the whole run.
    static const bool installed = [] {
        QAccessible::installFactory(Announcer_Factory);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("Word_Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Word_Announcer::Announce(const QString& text) {
    // Hidden, renamed and shown again: a notification that appears is read out.
    hide();
    setAccessibleName(text);
    show();
}

// Zeros pad to eight digits: 0x3F gives "0000003F". Only the digits are upper-cased, not the value
// after them.
QString Word_Announcement(std::uint32_t word, const QString& single_value) {
    return QString::number(word, 16).rightJustified(8, QLatin1Char('0')).toUpper() +
           QStringLiteral(", ") + single_value;
}

}  // namespace vantrel::ui
