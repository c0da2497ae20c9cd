/*
 * Places controls from numbers read through TableKeys in section "orgN" of a layout table, N being
 * the language. Each helper looks controls up by name through Controls, and a missing control is
 * skipped, so a partial window is laid out without error. The free functions walk a page's text
 * controls and place the web strip from the option table.
 */
#include "common/shell/LayoutHelpers.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "common/shell/SkinPicture.h"

namespace shell {

// Language 2 reads its keys from section "org2" of table.
LayoutPlacer::LayoutPlacer(Controls& controls, const ResourceStore& store,
                           const SettingsTable& table, std::string tableName, int language,
                           StartupProblems& problems, KeyLog log)
    : c_(controls),
      store_(store),
      keys_(table, std::move(tableName), "org" + std::to_string(language), problems),
      language_(language) {
    keys_.setLog(std::move(log));
}

int LayoutPlacer::num(const QString& key) const {
    return keys_.number(key.toStdString());
}

ColourRef LayoutPlacer::colour(const QString& prefix) const {
    return keys_.colour(prefix.toStdString());
}

void LayoutPlacer::moveTo(QWidget* control, int x, int y) {
    if (control != nullptr) control->move(x, y);
}

QString LayoutPlacer::set(const QString& name) const {
    return QStringLiteral("L%1_%2").arg(language_).arg(name);
}

void LayoutPlacer::setPicture(const QString& control, const QString& picture) {
    ShowPicture(w(control), picture, store_);
}

QPoint LayoutPlacer::readXY(const QString& key) const {
    return QPoint(num(key + "_X"), num(key + "_Y"));
}

void LayoutPlacer::placeXY(const QString& key, const QString& control) {
    const QPoint p = readXY(key);
    moveTo(w(control), p.x(), p.y());
}

void LayoutPlacer::placePair(const QString& picture, const QString& label, QPoint p) {
    QWidget* img = w(picture);
    QWidget* lbl = w(label);
    moveTo(img, p.x(), p.y());
    // Without a picture the label only moves to p and keeps its size; without a label only the
    // picture moves.
    if (lbl == nullptr) return;
    if (img != nullptr) {
        lbl->setGeometry(p.x(), p.y(), img->width(), img->height());
    } else {
        lbl->move(p);
    }
}

void LayoutPlacer::placeSwatch(const QString& key, const QString& frame, const QString& shape,
                               const QString& label) {
    const QPoint p = readXY(key);
    QWidget* img = w(frame);
    moveTo(img, p.x(), p.y());
    // Shape and label are treated alike: both cover the frame, or just move when the frame is
    // missing.
    for (QWidget* other : {w(shape), w(label)}) {
        if (other == nullptr) continue;
        if (img != nullptr) {
            other->setGeometry(p.x(), p.y(), img->width(), img->height());
        } else {
            other->move(p);
        }
    }
}

void LayoutPlacer::placeOption(const QString& picture, const QString& label, QPoint p, QPoint d,
                               int grow) {
    QWidget* img = w(picture);
    QWidget* lbl = w(label);
    moveTo(img, p.x(), p.y());
    if (lbl == nullptr) return;
    lbl->move(p + d);
    // A negative grow leaves the label's size; grow 4 with a 20 x 20 picture gives a 24 x 24
    // label.
    if (grow >= 0 && img != nullptr) lbl->resize(img->width() + grow, img->height() + grow);
}

bool LayoutPlacer::enabledElement(const QString& key, const QList<QWidget*>& pictures,
                                  const QList<QWidget*>& labels, int insetLeft, int insetRight) {
    // Any value other than 1, including a missing key read as 0, hides the element.
    const bool on = num(key + "_Enable") == 1;
    if (!on) {
        for (QWidget* x : pictures + labels) x->hide();
        return false;
    }
    const QPoint p = readXY(key);
    // Pictures and labels are paired by index; the longer list's extra entries are placed alone.
    for (qsizetype i = 0; i < pictures.size() || i < labels.size(); ++i) {
        QWidget* img = i < pictures.size() ? pictures[i] : nullptr;
        QWidget* lbl = i < labels.size() ? labels[i] : nullptr;
        if (img != nullptr) {
            img->move(p);
            img->show();
        }
        if (lbl != nullptr) {
            const QSize size = img != nullptr ? img->size() : lbl->size();
            // Example: a 100-wide picture at (50, 10) with insets 10 and 5 puts the label at (60,
            // 10), 85 wide, at the picture's height.
            lbl->setGeometry(p.x() + insetLeft, p.y(), size.width() - insetLeft - insetRight,
                             size.height());
            lbl->show();
        }
    }
    return true;
}

bool LayoutPlacer::stripElement(const QString& key, const QString& base, int insetLeft,
                                int insetRight) {
    // Pictures are the copies of Img_base and labels those of Btn_base, so copy n of each forms a
    // pair.
    return enabledElement(key, c_.copies("Img_" + base), c_.copies("Btn_" + base), insetLeft,
                          insetRight);
}

void LayoutPlacer::styleCopies(const QStringList& bases, int size, ColourRef colour) {
    for (const QString& base : bases) {
        for (QWidget* lbl : c_.copies("Btn_" + base)) {
            SetFontSize(lbl, size);
            SetTextColour(lbl, colour);
        }
    }
}

void LayoutPlacer::slider(const QString& pictureBase, const QString& labelBase, int count,
                          QPoint origin, QPoint step) {
    for (int i = 1; i <= count; ++i) {
        // Example: origin (10, 50), step (30, 0) and i = 3 give (70, 50); label 3 goes to (74,
        // 70).
        const QPoint p = origin + step * (i - 1);
        moveTo(w(pictureBase + QString::number(i)), p.x(), p.y());
        if (!labelBase.isEmpty()) {
            moveTo(w(labelBase + QString::number(i)), p.x() + 4, p.y() + 20);
        }
    }
}

QSize LayoutPlacer::sizeOf(const QString& name) const {
    QWidget* control = w(name);
    return control != nullptr ? control->size() : QSize(0, 0);
}

void LayoutPlacer::list(const QString& key, const QString& control) {
    const QPoint p = readXY(key);
    const int h = num(key + "_H");
    const int wd = num(key + "_W");
    if (QWidget* x = w(control)) x->setGeometry(p.x(), p.y(), wd, h);
}

void LayoutPlacer::menuPanel(const QString& name, int width, int size, ColourRef text,
                             ColourRef back, ColourRef border) {
    QWidget* panel = w(name);
    if (panel == nullptr) return;
    panel->resize(width, panel->height());
    SetBoxColours(panel, std::nullopt, back, border);
    // Only direct children are styled and sized; width 120 puts arrows at x 96 and makes the other
    // entries 116 wide.
    for (QObject* child : panel->children()) {
        auto* entry = qobject_cast<QWidget*>(child);
        if (entry == nullptr) continue;
        SetFontSize(entry, size);
        SetTextColour(entry, text);
        if (entry->objectName().startsWith(QLatin1String("ST_"))) {
            entry->move(width - 24, entry->y());  // sub-menu arrow
        } else {
            entry->resize(width - 4, entry->height());
        }
    }
}

bool IsTextControl(const QWidget* w) {
    // A SkinPicture is never text; a label counts only while it holds no pixmap.
    if (qobject_cast<const SkinPicture*>(w)) return false;
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->pixmap().isNull();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QGroupBox*>(w);
}

void ForEachPageText(QWidget* page, const std::function<bool(const QString&)>& skip,
                     const std::function<void(QWidget*)>& fn) {
    if (page == nullptr) return;
    for (QObject* child : page->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w == nullptr) continue;
        // A skipped name cuts off the control and its whole subtree.
        if (skip && skip(w->objectName())) continue;
        // A control is reported before its children.
        if (IsTextControl(w)) fn(w);
        // Lists and combo boxes are reported themselves but not entered, so their inner widgets
        // are not.
        if (!qobject_cast<QAbstractItemView*>(w) && !qobject_cast<QComboBox*>(w)) {
            ForEachPageText(w, skip, fn);
        }
    }
}

void PlaceWebStrip(Controls& controls, const OrgOptions& options, const QString& base) {
    const auto pictures = controls.copies("Img_" + base);
    const auto labels = controls.copies("Btn_" + base);
    // Every picture copy lands on the same point, Web_X, Web_Y.
    for (qsizetype i = 0; i < pictures.size(); ++i) pictures[i]->move(options.webX, options.webY);
    for (qsizetype i = 0; i < labels.size(); ++i) {
        // A label without a picture of the same index keeps its own size.
        const QSize s = i < pictures.size() ? pictures[i]->size() : labels[i]->size();
        labels[i]->setGeometry(options.webX, options.webY, s.width(), s.height());
    }
}

}  // namespace shell
