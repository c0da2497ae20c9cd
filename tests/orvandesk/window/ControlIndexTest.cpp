#include "orvandesk/window/ControlIndex.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

namespace orvandesk {
namespace {

// The index must answer what a recursive findChild answers, also after the
// window's controls changed behind its back.
TEST(ControlIndex, AnswersWhatTheSearchAnswersAfterControlsChange) {
    QWidget root;
    auto* page = new QWidget(&root);
    auto* nested = new QLabel(page);
    nested->setObjectName(QStringLiteral("Shared"));
    auto* direct = new QLabel(&root);
    direct->setObjectName(QStringLiteral("Shared"));
    auto* gone = new QLabel(page);
    gone->setObjectName(QStringLiteral("Gone"));
    auto* renamed = new QLabel(page);
    renamed->setObjectName(QStringLiteral("Old"));
    auto* moved = new QLabel(page);
    moved->setObjectName(QStringLiteral("Moved"));

    const ControlIndex index(root);
    auto same = [&](const char* name) {
        const QString n = QString::fromLatin1(name);
        EXPECT_EQ(index.find(n), root.findChild<QWidget*>(n)) << name;
    };
    // Of two equal names the search takes the shallower one.
    EXPECT_EQ(index.find(QStringLiteral("Shared")), direct);
    EXPECT_EQ(index.find(QStringLiteral("Gone")), gone);
    EXPECT_EQ(index.find(QStringLiteral("Old")), renamed);
    EXPECT_EQ(index.find(QStringLiteral("Moved")), moved);

    delete gone;
    renamed->setObjectName(QStringLiteral("New"));
    QWidget elsewhere;
    moved->setParent(&elsewhere);
    auto* later = new QLabel(page);
    later->setObjectName(QStringLiteral("Later"));
    for (const char* name : {"Gone", "Old", "New", "Moved", "Later", "Missing", "Shared"}) {
        same(name);
    }
    EXPECT_EQ(index.find(QStringLiteral("Later")), later);
    EXPECT_EQ(index.find(QStringLiteral("Moved")), nullptr);

    // A control made later under a name of a deleted one.
    auto* again = new QLabel(page);
    again->setObjectName(QStringLiteral("Gone"));
    EXPECT_EQ(index.find(QStringLiteral("Gone")), again);
}

}  // namespace
}  // namespace orvandesk
