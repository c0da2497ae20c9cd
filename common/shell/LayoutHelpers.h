#pragma once
// What every program's layout pass is made of: reading one family's keys
// from the layout table of the active language (positions, enable keys,
// sizes, colours) and putting the pictures and labels of the window there.
// A program's pass is a list of its families written with these helpers.

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>

#include "common/shell/Controls.h"
#include "common/shell/OrgTable.h"
#include "common/shell/ResourceStore.h"
#include "common/shell/SettingsTable.h"
#include "common/shell/SkinStyle.h"

namespace shell {

class LayoutPlacer {
public:
    // table: the layout table of language (1..3), section "[orgN]";
    // tableName names it in messages. Every key asked for goes to log.
    LayoutPlacer(Controls& controls, const ResourceStore& store, const SettingsTable& table,
                 std::string tableName, int language, StartupProblems& problems, KeyLog log = {});

    int language() const { return language_; }
    Controls& controls() { return c_; }
    const ResourceStore& store() const { return store_; }

    // Missing or malformed keys are recorded and read as 0.
    int num(const QString& key) const;
    ColourRef colour(const QString& prefix) const;
    QWidget* w(const QString& name) const { return c_.find(name); }
    static void moveTo(QWidget* control, int x, int y);

    // A picture of the active skin set: "BackGround" -> "L2_BackGround".
    QString set(const QString& name) const;
    void setPicture(const QString& control, const QString& picture);

    // key_X, key_Y; placeXY moves the control there.
    QPoint readXY(const QString& key) const;
    void placeXY(const QString& key, const QString& control);
    // A picture at p and its label over it with the picture's size.
    void placePair(const QString& picture, const QString& label, QPoint p);
    // A swatch: frame picture, colour shape and click label at key's place,
    // the shape and label with the frame's size.
    void placeSwatch(const QString& key, const QString& frame, const QString& shape,
                     const QString& label);
    // An option: picture at p, its label offset by d; the label keeps its size
    // unless grow is given, then it is the picture's size plus grow each way.
    void placeOption(const QString& picture, const QString& label, QPoint p, QPoint d,
                     int grow = -1);
    // An element with an enable key: shown and placed when key_Enable is 1,
    // hidden otherwise (X and Y are then not read). Labels take their
    // picture's size less the insets. Returns whether it is shown.
    bool enabledElement(const QString& key, const QList<QWidget*>& pictures,
                        const QList<QWidget*>& labels, int insetLeft = 0, int insetRight = 0);
    // The same for every copy of Img_base and Btn_base.
    bool stripElement(const QString& key, const QString& base, int insetLeft = 0,
                      int insetRight = 0);
    // Font size and text colour of every copy of Btn_base.
    void styleCopies(const QStringList& bases, int size, ColourRef colour);
    // Positions pictureBase1 .. pictureBaseN from origin with a step; their
    // number labels, when the slider has them, 4 right of and 20 below.
    void slider(const QString& pictureBase, const QString& labelBase, int count, QPoint origin,
                QPoint step);
    // Size of a control, (0, 0) when the window lacks it.
    QSize sizeOf(const QString& name) const;
    // A list at key_X, key_Y, key_W wide and key_H high.
    void list(const QString& key, const QString& control);
    // A menu panel `width` wide; its entries width - 4, sub-menu arrows
    // ("ST_" entries) at width - 24.
    void menuPanel(const QString& name, int width, int size, ColourRef text, ColourRef back,
                   ColourRef border);

private:
    Controls& c_;
    const ResourceStore& store_;
    TableKeys keys_;
    int language_;
};

// A control that shows a caption (not a picture).
bool IsTextControl(const QWidget* control);

// Every text control under page, depth first, without the children of lists
// and combo boxes and without the controls (and their children) that skip
// names: those belong to families of their own.
void ForEachPageText(QWidget* page, const std::function<bool(const QString&)>& skip,
                     const std::function<void(QWidget*)>& fn);

// Places every copy of the web strip (Img_base_n, Btn_base_n) at Web_X, Web_Y
// of the option table; each label takes its picture's size.
void PlaceWebStrip(Controls& controls, const OrgOptions& options,
                   const QString& base = QStringLiteral("Web"));

}  // namespace shell
