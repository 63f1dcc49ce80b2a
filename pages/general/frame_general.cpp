/*
 * Builds the General settings page in code and keeps its widgets in step with rules_, which owns
 * the values. ReadControls starts from rules_.Values() and overlays the widget state.
 * WriteControls derives a GeneralView, blocks the signals of every child, refills the lists, sets
 * each widget and then lets ApplyView show or hide groups. The handlers from ConnectEvents read
 * the controls, pass them to a rules function and mostly write the result back; the
 * production-type and pager-type choices also make the host rebuild its tree. Frequencies are
 * Latin-1 text with '.' on the rules side and the locale's decimal separator on screen.
 */
#include "pages/general/frame_general.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "shell/caption_lines.h"
#include "texts/lang_pack.h"

namespace q5 {

namespace {

// Names the dynamic property that carries a help-entry number. Named sets it only for a positive
// tag, and eventFilter reads it back.
const char* const kTag = "Tag";

// The position of an item is the value stored, so reordering any of these arrays changes what
// ReadControls reports; for example "POCSAG 1200" is coding format 1.
const char* const kCodingFormats[] = {"POCSAG 512", "POCSAG 1200", "POCSAG 2400"};
const char* const kPagerTypes[] = {"32 RICs", "64 RICs", "96 RICs", "128 RICs"};
const char* const kBands[] = {"VHF A (High)", "VHF B (High)", "VHF C (High)",
                              "UHF A (Low)",  "UHF B (Low)",  "UHF C (Low)"};
const char* const kCountries[] = {"English", "German",  "Dutch",  "Italian",          "French",
                                  "Spanish", "Swedish", "Danish", "Swedish - Maxicom"};
const char* const kCharacterSets[] = {"US",      "German",  "Italian", "French",
                                      "Spanish", "Swedish", "Danish",  "Swedish - Maxicom"};

// Sets the object name and, only when tag is above zero, the help tag. It returns the widget so a
// fresh `new` can be wrapped in one expression. A widget built with tag 0 has no property, so
// eventFilter reads 0 and shows nothing.
template <typename T>
T* Named(T* widget, const char* name, int tag = 0) {
    widget->setObjectName(QLatin1String(name));
    if (tag > 0) widget->setProperty(kTag, tag);
    return widget;
}

// Used where the items are QStrings held in members, such as the frequency-type and
// channel-spacing texts, so captions loaded later can reach them.
QComboBox* List(QWidget* parent, const char* name, int tag, std::initializer_list<QString> items) {
    auto* box = Named(new QComboBox(parent), name, tag);
    for (const QString& item : items) box->addItem(item);
    return box;
}

// Takes a fixed array of C strings by reference so N is deduced, and adds each entry as Latin-1
// text in array order.
template <std::size_t N>
QComboBox* List(QWidget* parent, const char* name, int tag, const char* const (&items)[N]) {
    auto* box = Named(new QComboBox(parent), name, tag);
    for (const char* item : items) box->addItem(QString::fromLatin1(item));
    return box;
}

// Upper-cases the text after each user edit. textEdited fires only for user edits, so the setText
// inside the handler does not re-enter it. setText moves the cursor to the end, so the old
// position is restored; typing "b" after the "A" of "AC" leaves the cursor after "B", not after
// "C".
QLineEdit* UpperCaseEdit(QWidget* parent, const char* name, int tag, int maxLength) {
    auto* edit = Named(new QLineEdit(parent), name, tag);
    edit->setMaxLength(maxLength);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const int cursor = edit->cursorPosition();
        edit->setText(text.toUpper());
        edit->setCursorPosition(cursor);
    });
    return edit;
}

// Any index outside 0..count-1 selects item 0; for example index 5 on a three-item list, or -1,
// shows the first item.
void SetIndex(QComboBox* box, int index) {
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : 0);
}

// The rules side holds byte strings, and these two convert at that boundary.
std::string Latin1(const QString& text) {
    return text.toLatin1().toStdString();
}
QString FromLatin1(const std::string& text) {
    return QString::fromLatin1(text);
}

}  // namespace

// The item arrays are filled before BuildControls because the lists copy their texts from them.
// ConnectEvents runs last, so the index changes caused by filling the lists reach no handler.
TFrameGeneral::TFrameGeneral(CodeplugPageHost& host, QWidget* parent)
    : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("FrameGeneral"));
    // decimalPoint is a string; only its first character is used, and an empty result falls back
    // to '.'.
    const QString point = QLocale().decimalPoint();
    separator_ = point.isEmpty() ? QLatin1Char('.') : point.at(0);
    // The index into this list is the stored production type. LoadCaptions can replace only the
    // first four entries.
    productionTypeItems_ = {"(No USE) Basic", "(No USE) Basic Lite", "(No USE) GSM",
                            "(No USE) SV",    "Q5 Basic Type",       "Q5 GSM Type"};
    frequencyTypeItems_ = {"Single Freq", "Dual Freq"};
    channelSpacingItems_ = {"Narrow Band", "Wide Band"};
    BuildControls();
    ConnectEvents();
}

void TFrameGeneral::BuildControls() {
    // Stacks the groups from top to bottom: settings, primary and secondary frequency, self
    // programming, info, then the two manufacturing groups and a stretch.
    auto* page = new QVBoxLayout(this);

    gb_settings = Named(new QGroupBox(QStringLiteral("General Settings"), this), "gb_settings");
    auto* settings = new QGridLayout(gb_settings);
    int row = 0;
    // Puts the label in column 0 and the control in column 1 of the shared grid. The label gets
    // the same help tag, so a press on the caption also shows help. The row counter is captured by
    // reference and reset later for the manufacturing grid.
    auto addRow = [&](QLabel*& label, const char* labelName, const QString& caption,
                      QWidget* control, int tag) {
        label = Named(new QLabel(caption, gb_settings), labelName, tag);
        settings->addWidget(label, row, 0);
        settings->addWidget(control, row, 1);
        ++row;
    };
    cb_codingFormat =
        List(gb_settings, "cb_codingFormat", kGeneralHelpCodingFormat, kCodingFormats);
    addRow(lb_codingFormat, "lb_codingFormat", "Coding Format", cb_codingFormat,
           kGeneralHelpCodingFormat);
    // The two items come from frequencyTypeItems_, the same texts FillLists and LoadCaptions use.
    cb_cpbPsd_Support_FreqCnt =
        List(gb_settings, "cb_cpbPsd_Support_FreqCnt", kGeneralHelpFrequencyType,
             {frequencyTypeItems_[0], frequencyTypeItems_[1]});
    addRow(lb_cpbPsd_Support_FreqCnt, "lb_cpbPsd_Support_FreqCnt", "Frequency Type",
           cb_cpbPsd_Support_FreqCnt, kGeneralHelpFrequencyType);
    ck_cpfPsd_Data_Inverse =
        Named(new QCheckBox(gb_settings), "ck_cpfPsd_Data_Inverse", kGeneralHelpDataInversion);
    addRow(lb_cpfPsd_Data_Inverse, "lb_cpfPsd_Data_Inverse", "Data Inversion",
           ck_cpfPsd_Data_Inverse, kGeneralHelpDataInversion);
    ck_cpfFma_Pfc_Mpc_Alert_By_Folder = Named(
        new QCheckBox(gb_settings), "ck_cpfFma_Pfc_Mpc_Alert_By_Folder", kGeneralHelpAlertByFolder);
    addRow(lb_cpfFma_Pfc_Mpc_Alert_By_Folder, "lb_cpfFma_Pfc_Mpc_Alert_By_Folder",
           "Alert By Folder", ck_cpfFma_Pfc_Mpc_Alert_By_Folder, kGeneralHelpAlertByFolder);
    ed_cpbPager_Serial_Number = UpperCaseEdit(gb_settings, "ed_cpbPager_Serial_Number",
                                              kGeneralHelpSerialNo, kInventoryTextLength);
    addRow(lb_cpbPager_Serial_Number, "lb_cpbPager_Serial_Number", "Serial No.",
           ed_cpbPager_Serial_Number, kGeneralHelpSerialNo);
    // The inventory number is shown read-only, but its editingFinished signal is still wired to
    // the inventory handler.
    ed_cpbCns_Customer_Serial_Number_Str =
        Named(new QLineEdit(gb_settings), "ed_cpbCns_Customer_Serial_Number_Str",
              kGeneralHelpPagerInventoryNumber);
    ed_cpbCns_Customer_Serial_Number_Str->setMaxLength(kCustomerSerialLength);
    ed_cpbCns_Customer_Serial_Number_Str->setReadOnly(true);
    addRow(lb_cpbCns_Customer_Serial_Number_Str, "lb_cpbCns_Customer_Serial_Number_Str",
           "Pager Inventory Number", ed_cpbCns_Customer_Serial_Number_Str,
           kGeneralHelpPagerInventoryNumber);
    page->addWidget(gb_settings);

    // The frequency edits take "999" + the decimal separator + "9999".
    const QString mask = QStringLiteral("999") + separator_ + QStringLiteral("9999");
    // Builds a group holding a masked frequency edit and a spacing list. The edit takes the
    // group's help tag, while both spacing lists share kGeneralHelpChannelSpacing.
    auto frequencyGroup = [&](QGroupBox*& group, const char* groupName, const QString& caption,
                              QLineEdit*& edit, const char* editName, QComboBox*& spacing,
                              const char* spacingName, int tag) {
        group = Named(new QGroupBox(caption, this), groupName, tag);
        auto* layout = new QHBoxLayout(group);
        edit = Named(new QLineEdit(group), editName, tag);
        // With ',' as the separator the edit shows "150,1250" for the rules text "150.1250".
        edit->setInputMask(mask);
        spacing = List(group, spacingName, kGeneralHelpChannelSpacing,
                       {channelSpacingItems_[0], channelSpacingItems_[1]});
        layout->addWidget(edit);
        layout->addWidget(spacing);
        page->addWidget(group);
    };
    frequencyGroup(gb_frequency, "gb_frequency", QStringLiteral("Frequency"), ed_frequency,
                   "ed_frequency", cb_cpfQel_Channel_Space_Freq1, "cb_cpfQel_Channel_Space_Freq1",
                   kGeneralHelpFrequency);
    frequencyGroup(gb_frequency2, "gb_frequency2", QStringLiteral("Secondary Frequency"),
                   ed_frequency2, "ed_frequency2", cb_cpfQel_Channel_Space_Freq2,
                   "cb_cpfQel_Channel_Space_Freq2", kGeneralHelpSecondaryFrequency);

    // Display only: the frequency edit is read-only and the coding format list is disabled.
    // WriteControls fills them from spFrequency and spCodingFormat.
    gb_sp_info = Named(new QGroupBox(QStringLiteral("Self Programming Configuration"), this),
                       "gb_sp_info", kGeneralHelpSelfProgrammingConfiguration);
    auto* sp = new QGridLayout(gb_sp_info);
    lb_sp_info_1 = Named(new QLabel(QStringLiteral("Frequency"), gb_sp_info), "lb_sp_info_1",
                         kGeneralHelpSelfProgrammingConfiguration);
    ed_sp_freq =
        Named(new QLineEdit(gb_sp_info), "ed_sp_freq", kGeneralHelpSelfProgrammingConfiguration);
    ed_sp_freq->setInputMask(mask);
    ed_sp_freq->setReadOnly(true);
    lb_sp_info_2 = Named(new QLabel(QStringLiteral("Coding Format"), gb_sp_info), "lb_sp_info_2",
                         kGeneralHelpSelfProgrammingConfiguration);
    cb_sp_codingFormat = List(gb_sp_info, "cb_sp_codingFormat",
                              kGeneralHelpSelfProgrammingConfiguration, kCodingFormats);
    cb_sp_codingFormat->setEnabled(false);  // shown only
    sp->addWidget(lb_sp_info_1, 0, 0);
    sp->addWidget(ed_sp_freq, 0, 1);
    sp->addWidget(lb_sp_info_2, 1, 0);
    sp->addWidget(cb_sp_codingFormat, 1, 1);
    page->addWidget(gb_sp_info);

    gb_cus1 = Named(new QGroupBox(QStringLiteral("Info"), this), "gb_cus1", kGeneralHelpInfo);
    auto* info = new QGridLayout(gb_cus1);
    // Places a caption and a value label on row r. UpdateInfo later copies the current list texts
    // into the value labels.
    auto infoRow = [&](int r, QLabel*& caption, const char* captionName, const QString& text,
                       QLabel*& value, const char* valueName) {
        caption = Named(new QLabel(text, gb_cus1), captionName, kGeneralHelpInfo);
        value = Named(new QLabel(gb_cus1), valueName, kGeneralHelpInfo);
        info->addWidget(caption, r, 0);
        info->addWidget(value, r, 1);
    };
    infoRow(0, info_label8, "info_label8", QStringLiteral("Pager Model :"), info_label9,
            "info_label9");
    infoRow(1, info_label1, "info_label1", QStringLiteral("Pager Type :"), info_label4,
            "info_label4");
    infoRow(2, info_label2, "info_label2", QStringLiteral("Band Split :"), info_label5,
            "info_label5");
    infoRow(3, info_label3, "info_label3", QStringLiteral("Codeplug Version : "), info_label6,
            "info_label6");
    page->addWidget(gb_cus1);

    // Built even though ShowValues hides it, because ReadControls and WriteControls read and set
    // its lists on every pass.
    gb_mfg1 = Named(new QGroupBox(QStringLiteral("MFG SETTINGS"), this), "gb_mfg1");
    auto* mfg = new QGridLayout(gb_mfg1);
    row = 0;
    auto mfgRow = [&](const char* labelName, const QString& caption, QWidget* control, int tag) {
        mfg->addWidget(Named(new QLabel(caption, gb_mfg1), labelName, tag), row, 0);
        mfg->addWidget(control, row, 1);
        ++row;
    };
    cb_cpb_Production_Type =
        Named(new QComboBox(gb_mfg1), "cb_cpb_Production_Type", kGeneralHelpPagerModel);
    // Filled from productionTypeItems_ rather than through List so that LoadCaptions can rename
    // items in place.
    for (const QString& item : productionTypeItems_) cb_cpb_Production_Type->addItem(item);
    mfgRow("lb_cpb_Production_Type", QStringLiteral("Pager Model"), cb_cpb_Production_Type,
           kGeneralHelpPagerModel);
    cb_cpbQel_Capcode_Num_Index =
        List(gb_mfg1, "cb_cpbQel_Capcode_Num_Index", kGeneralHelpPagerType, kPagerTypes);
    mfgRow("lb_cpbQel_Capcode_Num_Index", QStringLiteral("Pager Type"), cb_cpbQel_Capcode_Num_Index,
           kGeneralHelpPagerType);
    cb_freqBand = List(gb_mfg1, "cb_freqBand", kGeneralHelpBandSplit, kBands);
    mfgRow("lb_freqBand", QStringLiteral("Band Split"), cb_freqBand, kGeneralHelpBandSplit);
    cb_nwBand = List(gb_mfg1, "cb_nwBand", kGeneralHelpSupportWideNarrow,
                     {QStringLiteral("Wide"), QStringLiteral("Wide / Narrow")});
    mfgRow("lb_nwBand", QStringLiteral("Support Wide / Narrow"), cb_nwBand,
           kGeneralHelpSupportWideNarrow);
    cb_cpbQel_Country_Code =
        List(gb_mfg1, "cb_cpbQel_Country_Code", kGeneralHelpInternationalPrompt, kCountries);
    mfgRow("lb_cpbQel_Country_Code", QStringLiteral("International Prompt"), cb_cpbQel_Country_Code,
           kGeneralHelpInternationalPrompt);
    cb_cpbDis_Character_set =
        List(gb_mfg1, "cb_cpbDis_Character_set", kGeneralHelpPromptCharacterSet, kCharacterSets);
    mfgRow("lb_cpbDis_Character_set", QStringLiteral("Prompt Character Set"),
           cb_cpbDis_Character_set, kGeneralHelpPromptCharacterSet);
    cb_cpbQel_Pll_Ic_Type = List(gb_mfg1, "cb_cpbQel_Pll_Ic_Type", kGeneralHelpPllSelections,
                                 {QStringLiteral("Old"), QStringLiteral("New")});
    mfgRow("lb_cpbQel_Pll_Ic_Type", QStringLiteral("PLL Selections"), cb_cpbQel_Pll_Ic_Type,
           kGeneralHelpPllSelections);
    // The two buttons are created without a parent and take the group box as parent when added to
    // its layout, which also makes them mutually exclusive. They carry only the help tag, with no
    // object name.
    rg_cpfGsc_GSM_Factory = Named(new QGroupBox(QStringLiteral("GSM Factory"), gb_mfg1),
                                  "rg_cpfGsc_GSM_Factory", kGeneralHelpGsmFactory);
    auto* factory = new QVBoxLayout(rg_cpfGsc_GSM_Factory);
    gsmFactoryButtons_ = {new QRadioButton(QStringLiteral("u-Blox LEON-G100")),
                          new QRadioButton(QStringLiteral("MTK GM604"))};
    for (QRadioButton* button : gsmFactoryButtons_) {
        button->setProperty(kTag, kGeneralHelpGsmFactory);
        factory->addWidget(button);
    }
    // The radio group spans both columns of its row, and row++ moves the following rows below it.
    mfg->addWidget(rg_cpfGsc_GSM_Factory, row++, 0, 1, 2);
    cb_cpfQel_Support_GSM_Message_Receives = List(
        gb_mfg1, "cb_cpfQel_Support_GSM_Message_Receives", kGeneralHelpSupportGsmMessageReceive,
        {QStringLiteral("Disable"), QStringLiteral("Enable")});
    mfgRow("lb_cpfQel_Support_GSM_Message_Receives", QStringLiteral("Support GSM Message Receive"),
           cb_cpfQel_Support_GSM_Message_Receives, kGeneralHelpSupportGsmMessageReceive);
    // Three read-only edits for Low, Mid and High that ApplyView fills from view.mfg. Their
    // captions are built with an empty object name.
    const char* const mfgNames[] = {"ed_mfg_freq1", "ed_mfg_freq2", "ed_mfg_freq3"};
    const char* const mfgLabels[] = {"Low", "Mid", "High"};
    for (std::size_t i = 0; i < ed_mfg_freq.size(); ++i) {
        ed_mfg_freq[i] = Named(new QLineEdit(gb_mfg1), mfgNames[i], kGeneralHelpMfgFrequencies);
        ed_mfg_freq[i]->setInputMask(mask);
        ed_mfg_freq[i]->setReadOnly(true);
        mfgRow("", QString::fromLatin1(mfgLabels[i]), ed_mfg_freq[i], kGeneralHelpMfgFrequencies);
    }
    page->addWidget(gb_mfg1);

    gb_mfg2 = Named(new QGroupBox(QStringLiteral("MFG Inventory Control No"), this), "gb_mfg2");
    auto* inventory = new QGridLayout(gb_mfg2);
    // One upper-casing edit per grid row in column 1. Only the row kInventoryControlNo gets a
    // caption, lb_ICN.
    const char* const inventoryNames[kInventoryTextCount] = {
        "ed_cpbD_Board_Inventory_No", "ed_cpbR_Board_Inventory_No", "ed_cpbSv_Board_Inventory_No",
        "ed_cpbGsm_Board_Inventory_No", "ed_ICN"};
    for (int i = 0; i < kInventoryTextCount; ++i) {
        inventoryEdits_[static_cast<std::size_t>(i)] = UpperCaseEdit(
            gb_mfg2, inventoryNames[i], kGeneralHelpInventoryControlNo, kInventoryTextLength);
        inventory->addWidget(inventoryEdits_[static_cast<std::size_t>(i)], i, 1);
    }
    lb_ICN = Named(new QLabel(QStringLiteral("Inventory Control No."), gb_mfg2), "lb_ICN",
                   kGeneralHelpInventoryControlNo);
    inventory->addWidget(lb_ICN, kInventoryControlNo, 0);
    page->addWidget(gb_mfg2);
    page->addStretch();

    // Help: a press on any control with a help number shows its entry.
    for (QWidget* child : findChildren<QWidget*>())
        if (child->property(kTag).isValid()) child->installEventFilter(this);
}

// Handlers on currentIndexChanged also run for changes made in code that are not blocked, while
// activated fires only on a user choice. WriteControls blocks every child, so its own updates
// reach neither kind.
void TFrameGeneral::ConnectEvents() {
    // The result is not written back to the widgets, so whatever the rules change stays off screen
    // until the next WriteControls.
    connect(cb_codingFormat, &QComboBox::currentIndexChanged, this, [this](int i) {
        GeneralValues c = ReadControls();
        rules_.CodingFormatChanged(c, i);
    });
    connect(cb_cpbPsd_Support_FreqCnt, &QComboBox::currentIndexChanged, this, [this](int i) {
        GeneralValues c = ReadControls();
        rules_.FrequencyTypeChanged(c, i);
        WriteControls(c);
    });
    connect(cb_freqBand, &QComboBox::activated, this, [this](int i) {
        GeneralValues c = ReadControls();
        GeneralRules::BandClicked(c, i);
        WriteControls(c);
    });
    // After showing the adjusted values, the tree is rebuilt with productionTypeChanged set, which
    // applies the Basic Lite profile limit.
    connect(cb_cpb_Production_Type, &QComboBox::activated, this, [this](int i) {
        GeneralValues c = ReadControls();
        GeneralRules::ProductionTypeClicked(c, i);
        WriteControls(c);
        RebuildTreeFor(c, true);
    });
    // Nothing is written back. The info labels follow the new pager type, and the tree is rebuilt
    // against the ordinary profile maximum.
    connect(cb_cpbQel_Capcode_Num_Index, &QComboBox::activated, this, [this](int) {
        const GeneralValues c = ReadControls();
        UpdateInfo();
        RebuildTreeFor(c, false);
    });
    connect(cb_cpbQel_Country_Code, &QComboBox::activated, this, [this](int i) {
        GeneralValues c = ReadControls();
        GeneralRules::CountryClicked(c, i);
        WriteControls(c);
    });
    connect(cb_cpfQel_Support_GSM_Message_Receives, &QComboBox::currentIndexChanged, this,
            [this](int i) {
                GeneralValues c = ReadControls();
                rules_.GsmMessageReceiveChanged(c, i);
            });
    // The spacing lists open only for index 1, "Wide / Narrow". ShowValues disables them after
    // writing, and because WriteControls blocks signals this handler stays silent during a show.
    connect(cb_nwBand, &QComboBox::currentIndexChanged, this, [this](int i) {
        cb_cpfQel_Channel_Space_Freq1->setEnabled(i == 1);
        cb_cpfQel_Channel_Space_Freq2->setEnabled(i == 1);
    });
    // A single handler, shared by every inventory edit and the customer serial edit, hands the
    // rules a full snapshot when the user leaves the field.
    auto inventoryLeft = [this] { rules_.InventoryLeft(ReadControls()); };
    for (QLineEdit* edit : inventoryEdits_)
        connect(edit, &QLineEdit::editingFinished, this, inventoryLeft);
    connect(ed_cpbCns_Customer_Serial_Number_Str, &QLineEdit::editingFinished, this, inventoryLeft);
}

// Swaps the rules' '.' for the locale separator; "150.1250" becomes "150,1250" under ','. When the
// separator is '.' the text is unchanged.
QString TFrameGeneral::PageFrequency(const std::string& text) const {
    return FromLatin1(text).replace(QLatin1Char('.'), separator_);
}

// Copies first, because replace works in place on a const input. It undoes PageFrequency, so
// "150,1250" returns to "150.1250".
std::string TFrameGeneral::RulesFrequency(const QString& text) const {
    return Latin1(QString(text).replace(separator_, QLatin1Char('.')));
}

// Starting from the stored values keeps the fields that have no editable widget, such as
// spFrequency and spCodingFormat. Every field with a control is overwritten from it.
GeneralValues TFrameGeneral::ReadControls() const {
    GeneralValues c = rules_.Values();
    c.codingFormat = cb_codingFormat->currentIndex();
    c.frequencyType = cb_cpbPsd_Support_FreqCnt->currentIndex();
    c.dataInverse = ck_cpfPsd_Data_Inverse->isChecked();
    c.alertByFolder = ck_cpfFma_Pfc_Mpc_Alert_By_Folder->isChecked();
    c.frequency = RulesFrequency(ed_frequency->text());
    c.frequency2 = RulesFrequency(ed_frequency2->text());
    c.channelSpace1 = cb_cpfQel_Channel_Space_Freq1->currentIndex();
    c.channelSpace2 = cb_cpfQel_Channel_Space_Freq2->currentIndex();
    c.pagerSerialNumber = Latin1(ed_cpbPager_Serial_Number->text());
    c.customerSerialNumber = Latin1(ed_cpbCns_Customer_Serial_Number_Str->text());
    c.productionType = cb_cpb_Production_Type->currentIndex();
    c.capcodeIndex = cb_cpbQel_Capcode_Num_Index->currentIndex();
    c.band = cb_freqBand->currentIndex();
    c.nwBand = cb_nwBand->currentIndex();
    c.countryCode = cb_cpbQel_Country_Code->currentIndex();
    c.characterSet = cb_cpbDis_Character_set->currentIndex();
    c.pllType = cb_cpbQel_Pll_Ic_Type->currentIndex();
    // Only the second radio button counts as 1; any other state, including neither button checked,
    // reads as 0.
    c.gsmFactory = gsmFactoryButtons_[1]->isChecked() ? 1 : 0;
    c.gsmMessageReceive = cb_cpfQel_Support_GSM_Message_Receives->currentIndex();
    for (std::size_t i = 0; i < inventoryEdits_.size(); ++i)
        c.inventory[i] = Latin1(inventoryEdits_[i]->text());
    return c;
}

// Refills three lists to the counts in the view. Each keeps its previous index only if that index
// still exists; a band at index 5 with three items left falls back to 0. For Basic Lite every
// pager-type item reads "16 RICs".
void TFrameGeneral::FillLists(const GeneralView& view) {
    // The lists follow the production type; each keeps its position where it still exists.
    auto refill = [](QComboBox* box, int count, auto itemText) {
        const int position = box->currentIndex();
        box->clear();
        for (int i = 0; i < count; ++i) box->addItem(itemText(i));
        SetIndex(box, position);
    };
    refill(cb_cpbQel_Capcode_Num_Index, view.pagerTypeItemCount, [&](int i) {
        return view.basicLite ? QStringLiteral("16 RICs") : QString::fromLatin1(kPagerTypes[i]);
    });
    refill(cb_freqBand, view.bandItemCount, [](int i) { return QString::fromLatin1(kBands[i]); });
    refill(cb_cpbPsd_Support_FreqCnt, view.frequencyTypeItemCount,
           [this](int i) { return frequencyTypeItems_[static_cast<std::size_t>(i)]; });
}

// The view is derived first, because the list sizes and group visibility depend on it. The lists
// are refilled before any index is set, so every SetIndex checks against the new item count.
void TFrameGeneral::WriteControls(const GeneralValues& c) {
    const GeneralView view = GeneralRules::Derive(c, selfProgrammingMenu_);
    // Programmatic changes are not user events.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    // The blockers live until the function returns, so none of the setters below fire a handler;
    // they cover the children only.
    for (QWidget* child : findChildren<QWidget*>())
        blockers.push_back(std::make_unique<QSignalBlocker>(child));

    FillLists(view);
    SetIndex(cb_codingFormat, c.codingFormat);
    SetIndex(cb_cpbPsd_Support_FreqCnt, c.frequencyType);
    ck_cpfPsd_Data_Inverse->setChecked(c.dataInverse);
    ck_cpfFma_Pfc_Mpc_Alert_By_Folder->setChecked(c.alertByFolder);
    ed_frequency->setText(PageFrequency(c.frequency));
    ed_frequency2->setText(PageFrequency(c.frequency2));
    SetIndex(cb_cpfQel_Channel_Space_Freq1, c.channelSpace1);
    SetIndex(cb_cpfQel_Channel_Space_Freq2, c.channelSpace2);
    ed_cpbPager_Serial_Number->setText(FromLatin1(c.pagerSerialNumber));
    ed_cpbCns_Customer_Serial_Number_Str->setText(FromLatin1(c.customerSerialNumber));
    ed_sp_freq->setText(PageFrequency(c.spFrequency));
    // The self-programming coding format is capped at the last of the three items, and SetIndex
    // turns a negative value into 0.
    SetIndex(cb_sp_codingFormat, std::min(c.spCodingFormat, 2));
    SetIndex(cb_cpb_Production_Type, c.productionType);
    SetIndex(cb_cpbQel_Capcode_Num_Index, c.capcodeIndex);
    SetIndex(cb_freqBand, c.band);
    SetIndex(cb_nwBand, c.nwBand);
    SetIndex(cb_cpbQel_Country_Code, c.countryCode);
    SetIndex(cb_cpbDis_Character_set, c.characterSet);
    SetIndex(cb_cpbQel_Pll_Ic_Type, c.pllType);
    // Any value other than 1 checks the first button.
    gsmFactoryButtons_[c.gsmFactory == 1 ? 1 : 0]->setChecked(true);
    SetIndex(cb_cpfQel_Support_GSM_Message_Receives, c.gsmMessageReceive);
    for (std::size_t i = 0; i < inventoryEdits_.size(); ++i)
        inventoryEdits_[i]->setText(FromLatin1(c.inventory[i]));
    // Runs last, because UpdateInfo inside it reads the current texts of the lists just set.
    ApplyView(c, view);
}

// Shows or hides the view-driven parts. The primary frequency title switches between the single
// and dual captions, and the manufacturing band limits are formatted and then localized like the
// other frequencies.
void TFrameGeneral::ApplyView(const GeneralValues&, const GeneralView& view) {
    rg_cpfGsc_GSM_Factory->setEnabled(view.gsmFactoryEnabled);
    gb_frequency2->setVisible(view.secondaryVisible);
    gb_frequency->setTitle(frequencyGroupCaptions_[view.secondaryVisible ? 1 : 0]);
    gb_sp_info->setVisible(view.spInfoVisible);
    const BandFrequencies& mfg = view.mfg;
    ed_mfg_freq[0]->setText(PageFrequency(FormatFrequency(mfg.low)));
    ed_mfg_freq[1]->setText(PageFrequency(FormatFrequency(mfg.middle)));
    ed_mfg_freq[2]->setText(PageFrequency(FormatFrequency(mfg.high)));
    UpdateInfo();
}

// Mirrors the selected item texts, so renamed items from LoadCaptions appear here as well.
void TFrameGeneral::UpdateInfo() {
    info_label9->setText(cb_cpb_Production_Type->currentText());
    info_label4->setText(cb_cpbQel_Capcode_Num_Index->currentText());
    info_label5->setText(cb_freqBand->currentText());
    info_label6->setText(versionText_);
}

// The profile count falls back to 1 when it no longer fits. After a production-type change this
// happens only for Basic Lite with more than 3 profiles, so 4 becomes 1 and 3 stays. Otherwise it
// happens when the count exceeds MaxOrdinaryProfiles, where self programming reserves a slot only
// outside Basic Lite.
void TFrameGeneral::RebuildTreeFor(const GeneralValues& c, bool productionTypeChanged) {
    const bool basicLite = GeneralRules::IsBasicLite(c.productionType);
    int profiles = profileCount_;
    if (productionTypeChanged) {
        if (basicLite && profiles > 3) profiles = 1;
    } else {
        const bool spReserved = selfProgrammingMenu_ && !basicLite;
        if (GeneralRules::MaxOrdinaryProfiles(basicLite, spReserved, otaProgramming_) < profiles)
            profiles = 1;
    }
    // profileCount_ is updated before the host call, and the host is told whether the count
    // actually changed.
    const bool profilesChanged = profiles != profileCount_;
    profileCount_ = profiles;
    host_.RebuildTree(GeneralRules::CodeCount(c.productionType, c.capcodeIndex), profiles,
                      c.productionType, profilesChanged);
}

// Only the rules take the settings; the widgets change when ShowValues runs.
void TFrameGeneral::TakeSettings(const WorkingSettings& settings) {
    rules_.TakeSettings(settings);
}

void TFrameGeneral::ShowValues() {
    WriteControls(rules_.Shown());
    // The spacing lists show the pager's own values; only a change of the wide / narrow
    // support opens them.
    cb_cpfQel_Channel_Space_Freq1->setEnabled(false);
    cb_cpfQel_Channel_Space_Freq2->setEnabled(false);
    // The manufacturing groups are never shown to the user.
    gb_mfg1->setVisible(false);
    gb_mfg2->setVisible(false);
}

// The rules store a fresh snapshot of the controls, and their return value is passed on unchanged.
int TFrameGeneral::StoreValues() {
    return rules_.Store(ReadControls());
}

void TFrameGeneral::GiveSettings(WorkingSettings& settings) const {
    rules_.GiveSettings(settings);
}

// Publishes from the stored values, not from the widgets, so edits that were never stored are not
// shared. The frequency-type index goes out as the receive frequency count.
void TFrameGeneral::PublishShared(SharedValues& shared) const {
    const GeneralValues& v = rules_.Values();
    shared.codeCount = rules_.CodeCount();
    shared.productionType = v.productionType;
    shared.characterSet = v.characterSet;
    shared.receiveFrequencyCount = v.frequencyType;
    shared.alertByFolder = v.alertByFolder;
}

// Copies only the values flagged in handed; the rest keep what they held. WriteControls and
// RebuildTreeFor read these fields.
void TFrameGeneral::ReceiveShared(const SharedValues& shared, SharedValueMask handed) {
    if (Has(handed, SharedValue::SelfProgrammingMenu))
        selfProgrammingMenu_ = shared.selfProgrammingMenu;
    if (Has(handed, SharedValue::OtaProgramming)) otaProgramming_ = shared.otaProgramming;
    if (Has(handed, SharedValue::ProfileCount)) profileCount_ = shared.profileCount;
}

// Kept for later UpdateInfo calls, and shown at once as well.
void TFrameGeneral::RefreshCodeplugVersion(const std::string& versionText) {
    versionText_ = QString::fromStdString(versionText);
    info_label6->setText(versionText_);
}

void TFrameGeneral::LoadCaptions(const QString& captionFileName) {
    qelLangPack& pack = host_.LangPack();
    // A file that cannot be read leaves the designer texts (and not another file's lines).
    if (pack.LoadPage(captionFileName)) {
        // A line that comes back empty leaves the current text in place.
        auto set = [&pack](int line, auto apply) {
            const QString text = pack.Text(line);
            if (!text.isEmpty()) apply(text);
        };
        set(kGeneralLineSettingsGroup, [this](const QString& t) { gb_settings->setTitle(t); });
        set(kGeneralLineSerialNumber,
            [this](const QString& t) { lb_cpbPager_Serial_Number->setText(t); });
        set(kGeneralLineInventoryControlNo, [this](const QString& t) { lb_ICN->setText(t); });
        set(kGeneralLineCodingFormat, [this](const QString& t) { lb_codingFormat->setText(t); });
        set(kGeneralLineDataInversion,
            [this](const QString& t) { lb_cpfPsd_Data_Inverse->setText(t); });
        set(kGeneralLineFrequencyGroupSingle,
            [this](const QString& t) { frequencyGroupCaptions_[0] = t; });
        set(kGeneralLineFrequencyGroupDual,
            [this](const QString& t) { frequencyGroupCaptions_[1] = t; });
        set(kGeneralLineSecondaryFrequency,
            [this](const QString& t) { gb_frequency2->setTitle(t); });
        // The spacing texts are set on both lists and are not stored back into
        // channelSpacingItems_.
        for (int i = 0; i < 2; ++i) {
            set(kGeneralLineChannelSpacingItems + i, [this, i](const QString& t) {
                cb_cpfQel_Channel_Space_Freq1->setItemText(i, t);
                cb_cpfQel_Channel_Space_Freq2->setItemText(i, t);
            });
        }
        set(kGeneralLineFrequencyType,
            [this](const QString& t) { lb_cpbPsd_Support_FreqCnt->setText(t); });
        set(kGeneralLineAlertByFolder,
            [this](const QString& t) { lb_cpfFma_Pfc_Mpc_Alert_By_Folder->setText(t); });
        set(kGeneralLineInfoGroup, [this](const QString& t) { gb_cus1->setTitle(t); });
        set(kGeneralLineSelfProgrammingGroup,
            [this](const QString& t) { gb_sp_info->setTitle(t); });
        set(kGeneralLineSelfProgrammingInfo1,
            [this](const QString& t) { lb_sp_info_1->setText(t); });
        set(kGeneralLineSelfProgrammingInfo2,
            [this](const QString& t) { lb_sp_info_2->setText(t); });
        set(kGeneralLineInfoPagerModel, [this](const QString& t) { info_label8->setText(t); });
        // Only the first four production types take captions. Both the array and the list change,
        // so the info label and later refills agree.
        for (int i = 0; i < 4; ++i) {
            set(kGeneralLineProductionTypeItems + i, [this, i](const QString& t) {
                productionTypeItems_[static_cast<std::size_t>(i)] = t;
                cb_cpb_Production_Type->setItemText(i, t);
            });
        }
        set(kGeneralLinePagerInventoryNumber,
            [this](const QString& t) { lb_cpbCns_Customer_Serial_Number_Str->setText(t); });
        set(kGeneralLineInfoLabel1, [this](const QString& t) { info_label1->setText(t); });
        set(kGeneralLineInfoLabel2, [this](const QString& t) { info_label2->setText(t); });
        set(kGeneralLineInfoLabel3, [this](const QString& t) { info_label3->setText(t); });
        // FillLists may have left fewer items than two, so only items that exist are renamed,
        // while the array always keeps the text for later refills.
        for (int i = 0; i < 2; ++i) {
            set(kGeneralLineFrequencyTypeItems + i, [this, i](const QString& t) {
                frequencyTypeItems_[static_cast<std::size_t>(i)] = t;
                if (i < cb_cpbPsd_Support_FreqCnt->count())
                    cb_cpbPsd_Support_FreqCnt->setItemText(i, t);
            });
        }
    }
    // Rewrites the widgets so that stored captions, such as the frequency group title, appear. It
    // runs whenever the language files are reported as usable, even if this page's file failed to
    // load.
    if (pack.LanguageFilesOk()) ShowValues();
}

// Handles only mouse presses on the tagged widgets. A missing or zero tag reads as 0 and shows
// nothing. The event always goes on to the base filter, so the press still reaches the widget.
bool TFrameGeneral::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const int tag = watched->property(kTag).toInt();
        // A radio group explains itself only once the user has chosen a node.
        const bool radio =
            qobject_cast<QRadioButton*>(watched) != nullptr || watched == rg_cpfGsc_GSM_Factory;
        if (tag > 0 && (!radio || host_.TreeSelectionMarked())) host_.ShowHelpEntry(tag);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace q5
