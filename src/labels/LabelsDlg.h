#pragma once

#include "labels/core/LabelPrint.h"

#include <QCoreApplication>
#include <QDialog>
#include <vector>

class DropList;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

struct WithLabelsLayout
{
    Q_DECLARE_TR_FUNCTIONS(WithLabelsLayout)

public:
    static constexpr QSize kSize{600, 330};
    QLabel* L_Sheet = nullptr;
    DropList* DL_Sheet = nullptr;
    QLabel* L_Size = nullptr;
    QDoubleSpinBox* E_Width = nullptr;
    QLabel* L_By = nullptr;
    QDoubleSpinBox* E_Height = nullptr;
    QLabel* L_First = nullptr;
    QSpinBox* E_First = nullptr;
    QLabel* L_FirstPlace = nullptr;
    QGroupBox* LB_Shows = nullptr;
    QCheckBox* O_Game = nullptr;
    QCheckBox* O_Tag = nullptr;
    QCheckBox* O_Location = nullptr;
    QLabel* L_Count = nullptr;
    QLabel* L_Preview = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    void createLayout(QDialog* window);
};

// Tag labels for the given boards: the sheet, the first free label of a partly used
// sheet and what each label shows, with a preview of the first sheet; "OK" asks where
// to write the PDF.
class LabelsDlg : public QDialog, public WithLabelsLayout
{
    Q_OBJECT
public:
    explicit LabelsDlg(const std::vector<qint64>& boardIds, QWidget* parent = nullptr);

    LabelOptions options() const;
    const std::vector<LabelContent>& labels() const { return m_labels; }
    // The preview as shown, at its full resolution.
    const QImage& previewImage() const { return m_preview; }

    // Asks where to write, writes and says how it went; true when the file was written.
    bool SavePdf();

private:
    void SheetChanged();
    void UpdatePreview();

    std::vector<LabelContent> m_labels;
    QImage m_preview;
};
