/*
 * Gathers the control pointers of the board editor and of two of its pages into plain structs,
 * each with its size and a setup method that is handed the window or page. A class that inherits
 * one runs the setup before anything else: the pointers start null, and PicturesPage, for one,
 * connects to its controls straight afterwards.
 */
#pragma once

#include <QCoreApplication>
#include <QSize>

class DateField;
class DropList;
class IntField;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTreeView;
class QWidget;
class TextField;

// The board editor's controls, 528 x 524 units.
struct WithPcbLayout
{
    // Gives tr() to a struct that is no QObject. The macro ends in a private section, hence the
    // "public:" after it.
    Q_DECLARE_TR_FUNCTIONS(WithPcbLayout)

public:
    static constexpr QSize kSize{528, 524};
    QLabel* L_TestedLast = nullptr;
    QLabel* L_Origin = nullptr;
    QLabel* L_Game = nullptr;
    QLabel* L_Tag = nullptr;
    QGroupBox* L_Faults = nullptr;
    QLabel* L_Pinout = nullptr;
    QLabel* L_Type = nullptr;
    QLabel* L_State = nullptr;
    DropList* DL_Game = nullptr;
    DropList* DL_Type = nullptr;
    DropList* DL_State = nullptr;
    DropList* DL_Location = nullptr;
    QLabel* L_Location = nullptr;
    DropList* DL_Pinout = nullptr;
    DropList* DL_Origin = nullptr;
    QLineEdit* ES_Tag = nullptr;
    DateField* D_LastTestDate = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QLineEdit* ES_Faults = nullptr;
    // For a created board PcbsDlg copies the text of ES_Faults in here before the insert; a
    // duplicate keeps the text loaded from its source.
    QLineEdit* ES_FaultsOrigin = nullptr;
    IntField* E_PcbId = nullptr;
    QTreeView* TC_AnalysisAction = nullptr;
    QTabWidget* TC_Tab = nullptr;
    QPushButton* BTN_NewOrigin = nullptr;
    QPushButton* BTN_NewLocation = nullptr;
    QPushButton* BTN_NewPinout = nullptr;

    void setupPcbLayout(QWidget* window);
};

// The editor's "Pictures" page, 500 x 276 units.
struct WithTabPicturesLayout
{
    Q_DECLARE_TR_FUNCTIONS(WithTabPicturesLayout)

public:
    static constexpr QSize kSize{500, 276};
    QWidget* page = nullptr;
    QTableWidget* TAB_Pictures = nullptr;
    QPushButton* BTN_Add = nullptr;
    QPushButton* BTN_Select = nullptr;
    QGroupBox* LB_AddPicture = nullptr;
    // A single chosen file's path is put here for AddPicture to read; several chosen files bypass
    // the field.
    TextField* ES_PicturePath = nullptr;
    TextField* ES_PictureLabel = nullptr;

    void setupTabPicturesLayout(QWidget* page);
};

// The editor's "Miscellaneous" page, 408 x 140 units.
struct WithTabMiscLayout
{
    Q_DECLARE_TR_FUNCTIONS(WithTabMiscLayout)

public:
    static constexpr QSize kSize{408, 140};
    QWidget* page = nullptr;
    QGroupBox* LB_FlukeData = nullptr;
    TextField* ES_FlukeRomName = nullptr;
    TextField* ES_FlukeSection = nullptr;
    TextField* ES_FlukeCrc32 = nullptr;
    TextField* ES_FlukeSig = nullptr;
    QPushButton* BTN_ReadDump = nullptr;
    QLabel* L_DumpIdentity = nullptr;
    QGroupBox* L_Faults = nullptr;

    void setupTabMiscLayout(QWidget* page);
};
