// A panel with a 2-pixel double bevel: outer edge raised, inner edge lowered.
// It can show a centred caption (the colour swatch) or stay empty and hold
// other controls (the bit strip, the tool bar).
#pragma once

#include <QLabel>

namespace vantrel::ui {

class Bevel_Panel : public QLabel {
    Q_OBJECT

  public:
    static constexpr int kBevel_Width = 2;

    explicit Bevel_Panel(QWidget* parent = nullptr);

    // Without a caption the panel holds other controls and its owner sets its
    // size: its hints are the bevel alone, so no font is loaded to measure
    // an empty caption.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    void Resized();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace vantrel::ui
