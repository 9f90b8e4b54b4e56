// A bit cell: a label that reports a click (press and release over it).
#pragma once

#include <QLabel>

namespace vantrel::ui {

class Bit_Label : public QLabel {
    Q_OBJECT

  public:
    explicit Bit_Label(QWidget* parent = nullptr) : QLabel(parent) {}

    // What a mouse click does; also the cell's accessible press action.
    void Click() { emit Clicked(this); }

  signals:
    void Clicked(QLabel* cell);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

}  // namespace vantrel::ui
