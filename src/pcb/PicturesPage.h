#pragma once

#include "pcb/PcbLayout.h"

#include <QVariant>
#include <QWidget>
#include <functional>

class QMenu;
class PreviewCtrl;

// The board editor's Pictures page: the board's pictures, a preview of the chosen
// one, and adding them one by one, several at once (dropped, pasted, chosen together
// in "…") or removing them. Pictures are stored at once, not with the board's "OK".
class PicturesPage : public QWidget, public WithTabPicturesLayout
{
    Q_OBJECT
public:
    // `boardId` tells the board's key; null while the board is not stored yet.
    explicit PicturesPage(std::function<QVariant()> boardId, QWidget* parent = nullptr);

    PreviewCtrl* preview() const { return m_preview; }

    void LoadPictures();
    void SelectPictureFile();
    void AddPicture();
    // Several pictures at once (dropped, chosen together in "…"), each labelled with its
    // file name unless a single one comes with a typed label; the refused ones are named
    // in one box. Decoding runs beside the window, which shows the progress.
    void AddPictureFiles(const QStringList& paths);
    // Ctrl+V on the page: a copied picture, or copied picture files.
    void PastePicture();
    void ShowPreview();
    void ShowPopup();
    void PicturesMenu(QMenu& menu);
    void RemovePicture();
    // Inserts one picture row for this board; false with the database's words.
    bool StorePicture(const QVariant& label, const QByteArray& jpeg, QString* error);
    // Why a board not stored yet takes no pictures.
    static QString unsavedBoardMessage();

private:
    void setupBatch();
    void openPicturesMenu(const QPoint& pos);
    QVariant pictureCursorId() const;

    std::function<QVariant()> m_boardId;
    PreviewCtrl* m_preview = nullptr;
};
