// Tells screen readers the word after each change, briefly:
//   "3DCCCCCD, +0.100000001490116"
// It is a notification object of the main window with no face of its own
// (the window's layout has no room for one, and sighted users have the
// report): each change sets its name and shows it anew, which screen readers
// speak as a notification. It never changes the report.
#pragma once

#include <QWidget>
#include <cstdint>

namespace vantrel::ui {

class Word_Announcer : public QWidget {
    Q_OBJECT

  public:
    explicit Word_Announcer(QWidget* parent);

    void Announce(const QString& text);
};

// The announcement of a word: its hex digits and the report's single-precision value.
QString Word_Announcement(std::uint32_t word, const QString& single_value);

}  // namespace vantrel::ui
