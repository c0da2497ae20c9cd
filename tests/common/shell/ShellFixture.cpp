/*
 * Test helpers that fill a resource store with plain pictures and UTF-16 language bytes.
 * SkinFixture builds a profile's window, store and skin, then runs the skin's creation steps in a
 * fixed order. Pictures are encoded once per run by a static encoder store and cached by name and
 * size. Later fixtures copy the cached bytes instead of encoding again.
 */
#include "ShellFixture.h"

#include <QColor>
#include <QHash>
#include <QImage>

#include "common/shell/Controls.h"
#include "common/shell/SkinPicture.h"

namespace shelltest {

// Each UTF-16 unit is written low byte first after the FF FE mark; e.g. U+0420 gives the bytes 20
// 04.
QByteArray Utf16Resource(const QString& text) {
    QByteArray bytes("\xFF\xFE", 2);
    for (QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

void InsertPictures(shell::ResourceStore& store, const std::vector<PictureSize>& pictures) {
    // Encoding the pictures is the slow part of a fixture; do it once per run.
    static QHash<QString, QByteArray> encoded;
    static shell::ResourceStore encoder{QStringLiteral(":/none")};
    for (const PictureSize& p : pictures) {
        // The cache key joins name and size, e.g. "SetS_01:100x30", so the same name at another
        // size is encoded on its own.
        const QString key =
            QStringLiteral("%1:%2x%3").arg(p.name).arg(p.size.width()).arg(p.size.height());
        auto it = encoded.find(key);
        if (it == encoded.end()) {
            QImage image(p.size, QImage::Format_ARGB32);
            // qHash % 160 keeps the red channel within 40..199; green and blue stay at 40.
            image.fill(QColor(40 + static_cast<int>(qHash(p.name) % 160), 40, 40));
            encoder.insertImage(key, image);
            // The encoder store's bytes under the key are cached, and then inserted into the
            // caller's store under the plain name.
            it = encoded.insert(key, *encoder.data(key));
        }
        store.insert(p.name, *it);
    }
}

void FillStatePictures(shell::ResourceStore& store) {
    std::vector<PictureSize> pictures;
    const PictureSize kinds[] = {
        {"SetS", {100, 30}}, {"BtnS", {110, 27}}, {"KeyS", {170, 27}},   {"ExitS", {18, 18}},
        {"MiniS", {18, 18}}, {"WebS", {200, 66}}, {"MacroS", {110, 27}}, {"MacroBtnS", {44, 27}},
    };
    for (const auto& kind : kinds) {
        for (int s = 1; s <= 3; ++s) {
            // Each kind gives three names, _01 to _03 (e.g. SetS_01, SetS_02, SetS_03), all at the
            // kind's size: 24 names from the 8 kinds, plus the 9 below.
            pictures.push_back({QStringLiteral("%1_0%2").arg(kind.name).arg(s), kind.size});
        }
    }
    for (const PictureSize& p : std::initializer_list<PictureSize>{
             {"CbS_D", {16, 16}},
             {"CbS_E", {16, 16}},
             {"RdS_D", {15, 15}},
             {"RdS_E", {15, 15}},
             {"Bar1_D", {26, 18}},
             {"Bar1_E", {26, 18}},
             {"Bar2_D", {20, 18}},
             {"Bar2_E", {20, 18}},
             {"Col_F", {32, 40}},
         }) {
        pictures.push_back(p);
    }
    InsertPictures(store, pictures);
}

SkinFixture::SkinFixture(const SkinProfile& profile,
                         const std::function<void(shell::ResourceStore&)>& tweak, bool shipped)
    : window(profile.makeWindow()), store(shipped ? profile.shippedRoot : profile.fixtureRoot) {
    // Fixture resources are added only when the fixture root is used; tweak runs after them, so it
    // can replace any of them before the skin reads the store.
    if (!shipped && profile.fixtureResources) profile.fixtureResources(store);
    if (tweak) tweak(store);
    // The skin is given the window, the store and host. The creation steps then run in this order,
    // ending with language 1 switched on.
    skin = profile.makeSkin(window.get(), store, host);
    skin->LoadSkinBackground();
    skin->LoadDefaultSkinImages();
    skin->ReadOrgTable();
    skin->LoadLanguageTables();
    skin->AttachStateImages();
    skin->ApplyLayoutAndTexts();
    skin->SwitchLanguage(1);
}

QWidget* SkinFixture::find(const QString& name) const {
    // find looks the name up in the skin's controls; picture and caption both go through it.
    return skin->controls().find(name);
}

QString SkinFixture::picture(const QString& name) const {
    return shell::PictureNameOf(find(name));
}

QString SkinFixture::caption(const QString& name) const {
    return shell::CaptionOf(find(name));
}

}  // namespace shelltest
