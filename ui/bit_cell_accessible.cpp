/*
 * Presents a bit cell to assistive technology as a checkable button with a number value, through
 * an interface that Qt asks a factory to build. Reads go straight to the cell's caption, so no
 * second copy can fall out of step with it. A press goes through Bit_Label::Click, the path a
 * mouse click takes. Announce_Caption_Change reads the caption too, so it must be called after the
 * text is set.
 */
#include "ui/bit_cell_accessible.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include "ui/bit_label.h"

namespace vantrel::ui {

namespace {

class Bit_Cell_Accessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit Bit_Cell_Accessible(Bit_Label* cell) : QAccessibleWidget(cell, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return Cell()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Cell()->text() == QLatin1String("1");
        return state;
    }

    // The cast moves the pointer to the second base class; a plain this, passed as void*, would
    // point at the wrong base.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The caption as a number; the word is changed by pressing, not by setting.
    QVariant currentValue() const override { return Cell()->text().toInt(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 1; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() || name == toggleAction()) Cell()->Click();
    }

  private:
    Bit_Label* Cell() const { return static_cast<Bit_Label*>(widget()); }
};

QAccessibleInterface* Bit_Cell_Factory(const QString& class_name, QObject* object) {
    // The name match makes the cast below valid; null leaves other objects to other factories.
    if (class_name != QLatin1String(Bit_Label::staticMetaObject.className())) return nullptr;
    return new Bit_Cell_Accessible(static_cast<Bit_Label*>(object));
}

}  // namespace

void Install_Bit_Cell_Accessibility() {
    // A static initialiser runs once, so further rows add no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(Bit_Cell_Factory);
        return true;
    }();
    (void)installed;
}

void Announce_Caption_Change(QLabel* cell) {
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent value(cell, cell->text().toInt());
    QAccessible::updateAccessibility(&value);
    // The event carries which states changed, not their new values: checked is set here for a
    // change to "0" too.
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent state(cell, checked);
    QAccessible::updateAccessibility(&state);
}

}  // namespace vantrel::ui
