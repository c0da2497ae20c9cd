/*
 * Picks and shows the state pictures of skinned buttons as the mouse enters, leaves and clicks
 * them. Each label's object name picks its ButtonKind, the first whose pattern matches, and gives
 * the picture control to change: the label's own Img_ twin, or every copy of its strip element.
 * Freeze rules read ShellView and can block a change, and the selected page's or language's button
 * keeps its selected picture. attach() must run before any event reaches the handlers, and it can
 * run again after controls are added.
 */
#include "common/shell/StateImages.h"

#include <QApplication>
#include <QLabel>

#include "common/shell/SkinLabel.h"
#include "common/shell/SkinPicture.h"

namespace shell {

namespace {

// "Btn_Name_3" -> "Name"; names without a copy suffix stay whole.
QString StripBase(const QString& labelName) {
    // Only the leading "Btn_" and one trailing "_1".."_9" are removed, so "Btn_Name_3" and "Name"
    // both give "Name", while "Label4" stays "Label4".
    QString base = labelName.startsWith(QLatin1String("Btn_")) ? labelName.mid(4) : labelName;
    static const QRegularExpression copy(QStringLiteral("_[1-9]$"));
    base.remove(copy);
    return base;
}

// "Btn_Name_3" -> "Img_Name_3", "Label4" -> "Img_Label4".
QString PictureOf(const QString& labelName) {
    const QString rest = labelName.startsWith(QLatin1String("Btn_")) ? labelName.mid(4) : labelName;
    return "Img_" + rest;
}

QString Numbered(const QString& picture, const QString& labelName) {
    // Only the name's last character fills "%1": picture "Over%1" on "Btn_Name_3" gives "Over3". A
    // picture without "%1" is used as it is.
    return picture.contains(QLatin1String("%1")) ? picture.arg(labelName.right(1)) : picture;
}

}  // namespace

// Kinds are tried in config order and the first match wins, so a broad pattern placed early hides
// the kinds after it.
const ButtonKind* ButtonKindOf(const StateImagesConfig& config, const QString& labelName) {
    for (const ButtonKind& kind : config.kinds) {
        if (kind.labels.match(labelName).hasMatch()) return &kind;
    }
    return nullptr;
}

QString PageStripBase(const StateImagesConfig& config, int pageMark) {
    // Page marks count from 1: with pageStrip {"A","B"}, mark 2 gives "B", while mark 0 or 3 gives
    // an empty string.
    if (pageMark < 1 || pageMark > config.pageStrip.size()) return {};
    return config.pageStrip[pageMark - 1];
}

void ShowNavigationNormal(Controls& controls, const ResourceStore& store,
                          const StateImagesConfig& config) {
    for (const QString& base : config.pageStrip) {
        ShowOnCopies(controls, store, base, config.normalPicture);
    }
}

void ShowNavigationNoDevice(Controls& controls, const ResourceStore& store,
                            const StateImagesConfig& config, int pageMark) {
    // An out-of-range page mark leaves `selected` empty, so every element gets the no-device
    // normal picture unless an element name is itself empty.
    const QString selected = PageStripBase(config, pageMark);
    for (const QString& base : config.pageStrip) {
        ShowOnCopies(
            controls, store, base,
            base == selected ? config.noDeviceSelectedPicture : config.noDeviceNormalPicture);
    }
}

void ShowOnCopies(Controls& controls, const ResourceStore& store, const QString& base,
                  const QString& picture) {
    // The base is prefixed here, so callers pass "Name" and the copies of "Img_Name" are found by
    // Controls.
    for (QWidget* w : controls.copies("Img_" + base)) ShowPicture(w, picture, store);
}

// Only references are kept, so the controls, store, view, rolling and config must outlive this
// object.
StateImages::StateImages(Controls& controls, const ResourceStore& store, const ShellView& view,
                         TextRolling& rolling, const StateImagesConfig& config,
                         std::function<int()> languageNumber, QObject* parent)
    : QObject(parent),
      c_(controls),
      store_(store),
      view_(view),
      rolling_(rolling),
      config_(config),
      language_(std::move(languageNumber)) {}

void StateImages::attach() {
    QWidget* root = c_.root();
    if (root == nullptr) return;
    for (SkinLabel* label : root->findChildren<SkinLabel*>()) {
        if (ButtonKindOf(config_, label->objectName()) == nullptr) continue;
        // Attaching again (controls added later) must not double the handlers.
        if (label->property("shellStateImages").toBool()) continue;
        // The property marks the label as connected, so a later attach() skips it and its handlers
        // run once per event.
        label->setProperty("shellStateImages", true);
        // The label is captured as a raw pointer. Qt drops these connections when either the label
        // or this object is destroyed.
        connect(label, &SkinLabel::entered, this, [this, label] { enter(label); });
        connect(label, &SkinLabel::left, this, [this, label] { leave(label); });
        connect(label, &SkinLabel::clicked, this, [this, label] { click(label); });
    }
}

void StateImages::showState(const ButtonKind& kind, const QString& labelName,
                            const QString& picture) {
    // An empty picture leaves the current one in place. This is how a kind says "no picture for
    // this state".
    if (picture.isEmpty()) return;
    const QString name = Numbered(picture, labelName);
    // With allCopies, "Btn_Name_3" paints all copies of Img_Name. Otherwise only Img_Name_3
    // changes.
    if (kind.allCopies) {
        ShowOnCopies(c_, store_, StripBase(labelName), name);
    } else {
        ShowPicture(c_.find(PictureOf(labelName)), name, store_);
    }
}

bool StateImages::frozen(const ButtonKind& kind) const {
    switch (kind.freeze) {
        case ButtonKind::Freeze::Never:
            return false;
        case ButtonKind::Freeze::StatusRefresh:
            return view_.statusRefreshing();
        case ButtonKind::Freeze::StatusRefreshOrPageOneOverlay:
            return view_.statusRefreshing() || view_.pageOneOverlayVisible();
        case ButtonKind::Freeze::StatusRefreshOrNoDevice:
            return view_.statusRefreshing() || view_.noDeviceView();
    }
    // Reached only for a value outside the enumerators.
    return false;
}

bool StateImages::showsSelected(const ButtonKind& kind, const QString& labelName) const {
    switch (kind.afterLeave) {
        case ButtonKind::AfterLeave::Nothing:
            return false;
        case ButtonKind::AfterLeave::CurrentPageSelected:
            // Compares the label's strip element with the current page's: "Btn_B_2" strips to "B"
            // and is selected while pageMark() is 2 with pageStrip {"A","B"}.
            return StripBase(labelName) == PageStripBase(config_, view_.pageMark());
        case ButtonKind::AfterLeave::ActiveLanguageSelected:
            // Without a language callback language 1 is assumed. With "Lang%1" and language 2 only
            // a label stripping to "Lang2" counts as selected.
            return StripBase(labelName) == config_.languageButton.arg(language_ ? language_() : 1);
    }
    return false;
}

void StateImages::enter(QWidget* label) {
    if (label == nullptr) return;
    const QString name = label->objectName();
    const ButtonKind* kind = ButtonKindOf(config_, name);
    if (kind == nullptr || frozen(*kind)) return;
    // The label is remembered before any rolling starts, so start() acts on the hovered label.
    rolling_.remember(qobject_cast<QLabel*>(label));
    if (kind->textColours) {
        SetTextColour(label, 0xFFFFFF);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Highlight));
        label->setPalette(palette);
        // Without auto-fill the Window colour set on the palette would not be painted behind the
        // text.
        label->setAutoFillBackground(true);
    }
    // The selected button keeps its selected picture under the mouse instead of taking the hover
    // one.
    if (!showsSelected(*kind, name)) showState(*kind, name, kind->enter);
    if (kind->startsRolling) rolling_.start();
}

void StateImages::leave(QWidget* label) {
    if (label == nullptr) return;
    const QString name = label->objectName();
    const ButtonKind* kind = ButtonKindOf(config_, name);
    if (kind == nullptr) return;
    // Rolling stops before the freeze check, so it ends on leave even while pictures are frozen.
    rolling_.stop();
    if (frozen(*kind)) return;
    if (kind->textColours) {
        // The colours are fetched at each leave, so a change of layout takes effect at the next
        // leave.
        const auto [text, back] = kind->textColours();
        SetTextColour(label, text);
        SetBackgroundColour(label, back);
    }
    const bool selected =
        !kind->group.isEmpty() && name.right(1).toInt() == view_.selectedInGroup(kind->group);
    if (!selected && !showsSelected(*kind, name)) showState(*kind, name, kind->leave);
    // The selected picture is put back on the current page's or language's strip after each leave
    // of such a kind, whatever the leave step showed.
    switch (kind->afterLeave) {
        case ButtonKind::AfterLeave::Nothing:
            break;
        case ButtonKind::AfterLeave::CurrentPageSelected:
            showCurrentPageSelected();
            break;
        case ButtonKind::AfterLeave::ActiveLanguageSelected:
            showActiveLanguageSelected();
            break;
    }
}

void StateImages::click(QWidget* label) {
    if (label == nullptr) return;
    const QString name = label->objectName();
    const ButtonKind* kind = ButtonKindOf(config_, name);
    // Kinds without a pressed picture leave it to the window's own handlers.
    if (kind != nullptr) showState(*kind, name, kind->press);
}

void StateImages::showCurrentPageSelected() {
    const QString base = PageStripBase(config_, view_.pageMark());
    // A page mark outside the strip shows nothing.
    if (!base.isEmpty()) ShowOnCopies(c_, store_, base, config_.selectedPicture);
}

void StateImages::showActiveLanguageSelected() {
    const int language = language_ ? language_() : 1;
    // Unlike the page case there is no empty check, since the formatted language name is never
    // empty.
    ShowOnCopies(c_, store_, config_.languageButton.arg(language), config_.selectedPicture);
}

}  // namespace shell
