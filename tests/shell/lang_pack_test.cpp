/*
 * Checks the language pack against small files written into a temporary data folder. It covers how
 * page lines map to texts, how help lines split into title and text, which folder each language
 * code uses, how several base folders are searched and how missing files are reported. The fixture
 * routes message boxes and code messages into recorders, so each test can count what a failure
 * showed. A recording tone player checks which tone file PlayTone picks.
 */
#include <QFileInfo>

#include "tests/shell/lang_pack_fixture.h"
#include "texts/recording_code_message_sink.h"
#include "texts/recording_message_box_presenter.h"
#include "texts/tone_player.h"

namespace q5 {
namespace {

class LangPackTest : public LangPackFixture {
  protected:
    void SetUp() override {
        LangPackFixture::SetUp();
        // Without these outputs, a missing file could not be seen in the recorders as a box or as
        // a code message.
        pack_.SetMessageOutputs(&boxes_, &codes_);
    }

    // Every page and help file of a language, each with one line naming itself.
    void WriteAllFiles(const QString& language, const QString& help) {
        // Each file's only line is "k$" plus its name, so Text(0) after a load tells which file is
        // current.
        for (const QString& name : qelLangPack::PageFileNames())
            WriteFile(language + name, "k$" + name.toLatin1());
        for (const QString& name : qelLangPack::HelpFileNames())
            WriteFile(help + name, "k$" + name.toLatin1() + "^help");
    }

    RecordingMessageBoxPresenter boxes_;
    RecordingCodeMessageSink codes_;
};

TEST_F(LangPackTest, PageTextsByLineNumberWithEmptyLinesKeepingTheirPlace) {
    // The trailing CR LF opens no fifth line, and the empty second line keeps index 1. "Exit" has
    // no dollar, so the whole line is its text. Indexes 4 and -1 are out of range and give empty
    // texts.
    WriteFile("lang/english/menu.l", "M0$File\r\n\r\nM2$Read Pager\r\nExit\r\n");
    ASSERT_TRUE(pack_.LoadPage("menu.l"));
    EXPECT_EQ(pack_.PageLineCount(), 4);
    EXPECT_EQ(pack_.Text(0), "File");
    EXPECT_EQ(pack_.Text(1), "");
    EXPECT_EQ(pack_.Text(2), "Read Pager");
    EXPECT_EQ(pack_.Text(3), "Exit");
    EXPECT_EQ(pack_.Text(4), "");
    EXPECT_EQ(pack_.Text(-1), "");
    EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(LangPackTest, Utf16AndAnsiFilesGiveTheSameTexts) {
    WriteFile("lang/english/menu.l", "a$One\r\nb$Two");
    // UTF-16LE with a byte order mark: 2 mark bytes plus 12 characters of 2 bytes each make the 26
    // given. The explicit length keeps the embedded zero bytes, which would end a plain C string.
    WriteFile("lang/english/vt.l", QByteArray("\xFF\xFE"
                                              "a\0$\0O\0n\0e\0\r\0\n\0b\0$\0T\0w\0o\0",
                                              26));
    ASSERT_TRUE(pack_.LoadPage("menu.l"));
    const QStringList ansi = {pack_.Text(0), pack_.Text(1)};
    ASSERT_TRUE(pack_.LoadPage("vt.l"));
    EXPECT_EQ(ansi, (QStringList{pack_.Text(0), pack_.Text(1)}));
    EXPECT_EQ(ansi, (QStringList{"One", "Two"}));
}

TEST_F(LangPackTest, OnlyTheFileNamePartOfAGivenNameIsUsed) {
    WriteFile("lang/english/menu.l", "k$inside");
    WriteFile("menu.l", "k$outside");
    // Every form, whether a relative path with slashes or backslashes or an absolute one, resolves
    // to the file in the language folder and never to the copy two folders up.
    for (const char* name : {"menu.l", "../../menu.l", "..\\..\\menu.l", "/elsewhere/menu.l"}) {
        ASSERT_TRUE(pack_.LoadPage(QString::fromLatin1(name))) << name;
        EXPECT_EQ(pack_.Text(0), "inside") << name;
    }
    // These two names leave no usable file name, so nothing loads.
    EXPECT_FALSE(pack_.LoadPage(".."));
    EXPECT_FALSE(pack_.LoadPage("lang/"));
}

TEST_F(LangPackTest, MissingPageFileKeepsOldTextsAnnouncesItAndClearsTheFlag) {
    WriteAllFiles("lang/english/", "lang/help/english/");
    ASSERT_TRUE(pack_.CheckLanguageFiles(kLanguageEnglish));
    ASSERT_TRUE(pack_.LoadPage("menu.l"));

    // A failed load leaves the previous page in place, so Text(0) still gives menu.l's own line.
    // The missing page shows one message box, no code message, and clears the flag that
    // CheckLanguageFiles set.
    EXPECT_FALSE(pack_.LoadPage("absent.l"));
    EXPECT_EQ(pack_.Text(0), "menu.l");
    EXPECT_FALSE(pack_.LanguageFilesOk());
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "Error: Language file not found.");
    EXPECT_TRUE(codes_.shown.empty());
}

TEST_F(LangPackTest, HelpLineNumberNIsEntryNPlusOne) {
    WriteFile("lang/help/english/alert_hlp.l",
              "H1$First^one\r\nH2$Second^two\r\n\r\nH4$Alert Tone   ^Plays when a page arrives.");
    // HasHelp stays false until a help file has loaded.
    EXPECT_FALSE(pack_.HasHelp());
    ASSERT_TRUE(pack_.LoadHelp("alert_hlp.l", kLanguageEnglish));
    EXPECT_TRUE(pack_.HasHelp());
    EXPECT_EQ(pack_.HelpTitle(3), "Alert Tone");
    EXPECT_EQ(pack_.HelpText(3), "Plays when a page arrives.");
    EXPECT_EQ(pack_.HelpTitle(2), "");
    EXPECT_EQ(pack_.HelpText(2), "");
    EXPECT_EQ(pack_.HelpTitle(4), "");
    EXPECT_EQ(pack_.HelpText(99), "");
}

TEST_F(LangPackTest, MissingHelpFileReportsCode61AndKeepsTheEntriesShown) {
    WriteFile("lang/help/english/alert_hlp.l", "H1$Tone^Old help");
    ASSERT_TRUE(pack_.LoadHelp("alert_hlp.l", kLanguageEnglish));
    // A missing help file is reported to the code sink as code -61 in error style, not as a
    // message box, while the entries of alert_hlp.l stay readable.
    EXPECT_FALSE(pack_.LoadHelp("gsm_hlp.l", kLanguageEnglish));
    EXPECT_TRUE(pack_.HasHelp());
    EXPECT_EQ(pack_.HelpText(0), "Old help");
    EXPECT_FALSE(pack_.LanguageFilesOk());
    ASSERT_EQ(codes_.shown.size(), 1u);
    EXPECT_EQ(codes_.shown[0], (RecordingCodeMessageSink::Shown{-61, MessageStyle::Error}));
}

TEST_F(LangPackTest, Language1046ReadsTheSwedishFolders) {
    // 1044 maps to the same folder in the table of the next test.
    EXPECT_EQ(qelLangPack::LanguageFolder(1046), "lang/swedish/");
    EXPECT_EQ(qelLangPack::HelpFolder(1046), "lang/help/swedish/");
    WriteFile("lang/swedish/menu.l", "k$Arkiv");
    WriteFile("lang/help/swedish/code_hlp.l", "k$Kod^Hjälp");
    // SetLanguage chooses the folder for LoadPage, while LoadHelp takes its language as an
    // argument.
    pack_.SetLanguage(1046);
    ASSERT_TRUE(pack_.LoadPage("menu.l"));
    EXPECT_EQ(pack_.Text(0), "Arkiv");
    ASSERT_TRUE(pack_.LoadHelp("code_hlp.l", 1046));
    EXPECT_EQ(pack_.HelpTitle(0), "Kod");
}

TEST_F(LangPackTest, FolderTableAndUnknownCodesUseTheBaseFolder) {
    const struct {
        quint16 code;
        const char* folder;
    } cases[] = {{1031, "german"}, {1033, "english"}, {1036, "french"}, {1040, "italian"},
                 {1043, "dutch"},  {1044, "swedish"}, {1045, "danish"}, {1047, "spanish"}};
    for (const auto& c : cases) {
        EXPECT_EQ(qelLangPack::LanguageFolder(c.code), QStringLiteral("lang/%1/").arg(c.folder));
        EXPECT_EQ(qelLangPack::HelpFolder(c.code), QStringLiteral("lang/help/%1/").arg(c.folder));
    }
    // Codes outside the table give an empty folder, so files are looked up directly in the base
    // folder, as msg.l shows.
    EXPECT_EQ(qelLangPack::LanguageFolder(2057), "");
    EXPECT_EQ(qelLangPack::HelpFolder(0), "");
    WriteFile("msg.l", "k$beside the program");
    pack_.SetLanguage(2057);
    ASSERT_TRUE(pack_.LoadPage("msg.l"));
    EXPECT_EQ(pack_.Text(0), "beside the program");
}

TEST_F(LangPackTest, CheckLanguageFilesNeedsAllPageAndHelpFiles) {
    WriteAllFiles("lang/english/", "lang/help/english/");
    EXPECT_TRUE(pack_.CheckLanguageFiles(kLanguageEnglish));
    EXPECT_TRUE(pack_.LanguageFilesOk());
    // No German files were written, so this check fails, and the flag follows the last check made.
    EXPECT_FALSE(pack_.CheckLanguageFiles(1031));  // checks the code given, not the current one
    EXPECT_FALSE(pack_.LanguageFilesOk());

    // Removing either one page file or one help file is enough to fail the check, and no message
    // is shown while checking.
    for (const char* missing : {"lang/english/vt.l", "lang/help/english/rapid_hlp.l"}) {
        WriteAllFiles("lang/english/", "lang/help/english/");
        ASSERT_TRUE(QFile::remove(QDir(Base()).filePath(missing)));
        EXPECT_FALSE(pack_.CheckLanguageFiles(kLanguageEnglish)) << missing;
        EXPECT_FALSE(pack_.LanguageFilesOk()) << missing;
    }
    EXPECT_TRUE(boxes_.shown.empty());
    EXPECT_TRUE(codes_.shown.empty());
}

TEST_F(LangPackTest, BaseFoldersAreSearchedInOrderPerFile) {
    QTemporaryDir second;
    ASSERT_TRUE(second.isValid());
    // The search runs per file: menu.l exists in both bases and comes from the first, while vt.l
    // exists only in the second.
    pack_.SetBaseFolders({Base(), second.path()});
    WriteFile("lang/english/menu.l", "k$first");
    ASSERT_TRUE(QDir().mkpath(second.filePath("lang/english")));
    for (const char* name : {"menu.l", "vt.l"}) {
        QFile file(second.filePath(QStringLiteral("lang/english/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("k$second");
    }
    ASSERT_TRUE(pack_.LoadPage("menu.l"));
    EXPECT_EQ(pack_.Text(0), "first");
    ASSERT_TRUE(pack_.LoadPage("vt.l"));
    EXPECT_EQ(pack_.Text(0), "second");
}

TEST(LangPackFolders, DefaultsStartBesideTheExecutableThenTheShareFolder) {
    const QStringList folders = qelLangPack::DefaultBaseFolders();
    ASSERT_GE(folders.size(), 2);
    // Compared as file references rather than as strings, so a different spelling of the same
    // folder still matches.
    EXPECT_EQ(QFileInfo(folders[0]), QFileInfo(QStringLiteral(Q5QEL_BIN_DIR)));
    EXPECT_TRUE(folders[1].endsWith("share/q5qel"));
}

TEST(LangPackManual, FileNameByIndex) {
    // Indexes 0 to 8 name the manuals, and any index outside that range gives an empty name.
    EXPECT_EQ(qelLangPack::ManualFileName(0), "Q5 Programming Manual_English.pdf");
    EXPECT_EQ(qelLangPack::ManualFileName(1), "Q5 Programming Manual_German.pdf");
    EXPECT_EQ(qelLangPack::ManualFileName(4), "Q5 Programming Manual_French.pdf");
    EXPECT_EQ(qelLangPack::ManualFileName(7), "Q5 Programming Manual_Danish.pdf");
    EXPECT_EQ(qelLangPack::ManualFileName(8), "Q5 Programming Manual_Swedish.pdf");
    EXPECT_EQ(qelLangPack::ManualFileName(9), "");
    EXPECT_EQ(qelLangPack::ManualFileName(-1), "");
}

class RecordingTonePlayer final : public TonePlayer {
  public:
    // Holds a reference to the caller's list, which must outlive the player; each Play records the
    // path and reports success.
    explicit RecordingTonePlayer(QStringList& played) : played_(played) {}
    bool Play(const QString& path) override {
        played_.append(path);
        return true;
    }
    void Stop() override {}

  private:
    QStringList& played_;
};

TEST_F(LangPackTest, PlayToneStartsTheNamedFileOrNothing) {
    QStringList played;
    pack_.SetTonePlayer(std::make_unique<RecordingTonePlayer>(played));
    WriteFile("tone/STD Tone 28.mid", "MThd");
    WriteFile("tone/STD Tone 1.mid", "MThd");

    // Tone n plays the file numbered n + 1: 27 finds STD Tone 28.mid and 0 finds STD Tone 1.mid.
    // Tones 5 and 28 have no file, and -1 is out of range. The player is called only for files
    // that exist, and a missing tone shows no message box.
    EXPECT_TRUE(pack_.PlayTone(27));
    EXPECT_TRUE(pack_.PlayTone(0));
    EXPECT_FALSE(pack_.PlayTone(5));  // no such file here
    EXPECT_FALSE(pack_.PlayTone(28));
    EXPECT_FALSE(pack_.PlayTone(-1));
    ASSERT_EQ(played.size(), 2);
    EXPECT_EQ(QFileInfo(played[0]), QFileInfo(QDir(Base()).filePath("tone/STD Tone 28.mid")));
    EXPECT_EQ(QFileInfo(played[1]).fileName(), "STD Tone 1.mid");
    EXPECT_TRUE(boxes_.shown.empty());
}

}  // namespace
}  // namespace q5
