// The file enciphering tool on temporary folders: the type check, the digit encoding line by line,
// the refusal of a file that is not encoded, and a rewrite that never loses the file.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include "admin/FileEncipher.h"
#include "admin/FileEncoding.h"
#include "platform/system/System.h"
#include "tests/support/AdminFixture.h"

namespace {

using namespace adminfx;

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The digit line of the given codes: each widened to three digits by the two prefixes, joined, reversed.
QByteArray digitsOf(std::initializer_list<int> codes) {
    QByteArray s;
    for (int c : codes) {
        const QByteArray n = QByteArray::number(c);
        s += (n.size() == 1 ? QByteArray(fileenc::kLongPrefix) : n.size() == 2 ? QByteArray(1, fileenc::kShortPrefix) : QByteArray()) + n;
    }
    std::reverse(s.begin(), s.end());
    return s;
}

TEST(FileEncoding, LinesBecomeDigitsAndComeBack) {
    // The prefixes' first digits differ from each other and from 1 and 2.
    const QByteArray firsts = QByteArray(1, fileenc::kShortPrefix) + fileenc::kLongPrefix[0] + "12";
    for (int i = 0; i < 4; ++i) EXPECT_EQ(firsts.count(firsts[i]), 1) << firsts.constData();
    EXPECT_EQ(QByteArray(fileenc::kLongPrefix).size(), 2);
    struct Case {
        QByteArray plain, digits;
    } cases[] = {
        {"", ""},
        {QByteArray(1, '\x05'), digitsOf({5})},
        {"A", digitsOf({65})},
        {"\xc8", digitsOf({200})},
        {QByteArray("\x05" "A" "\xc8"), digitsOf({5, 65, 200})},
        {QByteArray(1, '\0'), digitsOf({0})},
        {"Hb 12.5\n", digitsOf({72, 98, 32, 49, 50, 46, 53, 10})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain.toHex().toStdString());
        EXPECT_EQ(fileenc::encodeLine(c.plain), c.digits);
        EXPECT_EQ(fileenc::decodeLine(c.digits), c.plain);
    }
    EXPECT_EQ(fileenc::encodeLine(QByteArray("\x05" "A" "\xc8")).size(), 9);
    for (const QByteArray bad : {QByteArray("12"), QByteArray("12a"), QByteArray("992"), QByteArray("Hello")})
        EXPECT_EQ(fileenc::decodeLine(bad), std::nullopt) << bad.constData();
}

class FileEncipherTest : public AdminTest {
protected:
    void SetUp() override {
        AdminTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        const QString root = dir_.path() + "/";
        sys::setVolumeSource([root] { return QList<sys::Volume>{{root, sys::Volume::Kind::Fixed}}; });
    }
    void TearDown() override {
        sys::setVolumeSource({});
        AdminTest::TearDown();
    }
    // Opens the window on the folder and clicks the file.
    QWidget* openOn(const QString& file) {
        QWidget* f = open("FileEncDesc");
        auto* form = static_cast<FileEncipher*>(f);
        form->setFolder(QFileInfo(file).absolutePath());
        auto* list = need<QListWidget>(f, "File1");
        const auto found = list->findItems(QFileInfo(file).fileName(), Qt::MatchExactly);
        if (found.isEmpty()) fail("no file " + file);
        list->setCurrentItem(found.first());
        emit list->itemClicked(found.first());
        return f;
    }
    QString path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

TEST_F(FileEncipherTest, OnlyPlainTextTypesAreTaken) {
    struct Case {
        const char* name;
        bool taken;
    } cases[] = {
        {"notes.txt", true}, {"setup.Ini", true}, {"RUN.BAT", true}, {"a.vbs", true}, {"drv.inf", true},
        {"plaintxt", true},  {"data.csv", false}, {"temp.tmp", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(path(c.name), "line\r\n");
        for (const char* button : {"Command1", "Command2"}) {
            writeAll(path(c.name), button == QString("Command2") ? fileenc::encodeLine("line") + "\r\n" : "line\r\n");
            const QByteArray before = readAll(path(c.name));
            QWidget* f = openOn(path(c.name));
            EXPECT_EQ(text(f, "txtFileName"), QDir(dir_.path()).filePath(c.name));
            ui::script::clear();
            click(f, button);
            if (c.taken) {
                EXPECT_TRUE(ui::script::shown().empty()) << button;
                EXPECT_NE(readAll(path(c.name)), before) << button;
            } else {
                ASSERT_EQ(ui::script::shown().size(), 1u) << button;
                EXPECT_EQ(ui::script::shown()[0].text, "Cannot encrypt this type of file.");
                EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbExclamation);
                EXPECT_EQ(ui::script::shown()[0].title, "Type Mismatch !!!");
                EXPECT_EQ(readAll(path(c.name)), before) << button;
            }
            ui::FormRegistry::closeAll();
        }
    }
    // No file chosen yet.
    QWidget* f = open("FileEncDesc");
    for (const char* button : {"Command1", "Command2"}) {
        ui::script::clear();
        click(f, button);
        EXPECT_EQ(ui::script::texts(), QStringList{"Cannot encrypt this type of file."});
    }
}

TEST_F(FileEncipherTest, FilesComeBackByteForByteWithinTheirLines) {
    QByteArray everyByte;
    for (int b = 0; b < 256; ++b)
        if (b != '\r') everyByte += char(b);  // CR ends a line
    struct Case {
        const char* what;
        QByteArray before, encodedLines, after;  // encodedLines: the plain lines, one per CR LF
    } cases[] = {
        {"CR LF ends", "one\r\ntwo\r\n", "one|two", "one\r\ntwo\r\n"},
        {"CR ends", "one\rtwo\r", "one|two", "one\r\ntwo\r\n"},
        {"a last line without an end", "one\r\ntwo", "one|two", "one\r\ntwo\r\n"},
        {"LF ends are bytes of one line", "one\ntwo\n", "one\ntwo\n", "one\ntwo\n\r\n"},
        {"an empty line kept", "a\r\n\r\nb\r\n", "a||b", "a\r\n\r\nb\r\n"},
        {"every byte", everyByte + "\r\n", everyByte, everyByte + "\r\n"},
        {"UTF-8", "Ärztin — 12 µl\r\n", "Ärztin — 12 µl", "Ärztin — 12 µl\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeAll(path("f.txt"), c.before);
        QWidget* f = openOn(path("f.txt"));
        click(f, "Command1");
        QByteArray expected;
        for (const QByteArray& l : c.encodedLines.split('|')) expected += fileenc::encodeLine(l) + "\r\n";
        if (c.encodedLines == everyByte) expected = fileenc::encodeLine(everyByte) + "\r\n";
        EXPECT_EQ(readAll(path("f.txt")), expected);
        click(f, "Command2");
        EXPECT_EQ(readAll(path("f.txt")), c.after);
        EXPECT_TRUE(ui::script::shown().empty());
        ui::FormRegistry::closeAll();
    }
    // Twice encoded is undone by decoding twice; the chosen file stays chosen between presses.
    writeAll(path("f.txt"), "Hb 12.5\r\n");
    QWidget* f = openOn(path("f.txt"));
    click(f, "Command1");
    click(f, "Command1");
    EXPECT_EQ(readAll(path("f.txt")), fileenc::encodeLine(fileenc::encodeLine("Hb 12.5")) + "\r\n");
    click(f, "Command2");
    click(f, "Command2");
    EXPECT_EQ(readAll(path("f.txt")), "Hb 12.5\r\n");
    click(f, "Command3");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ui::FormRegistry::openForms().contains("FileEncDesc"));
}

TEST_F(FileEncipherTest, NothingIsLostOrMerged) {
    // A file that is not encoded is refused whole and left as it was.
    writeAll(path("plain.txt"), "123\r\nnot digits\r\n");
    QWidget* f = openOn(path("plain.txt"));
    click(f, "Command2");
    EXPECT_EQ(ui::script::texts(), QStringList{"This file is not encrypted."});
    EXPECT_EQ(ui::script::shown()[0].title, "Type Mismatch !!!");
    EXPECT_EQ(readAll(path("plain.txt")), "123\r\nnot digits\r\n");
    ui::FormRegistry::closeAll();

    // An empty file stays empty, both ways.
    writeAll(path("empty.txt"), "");
    f = openOn(path("empty.txt"));
    ui::script::clear();
    click(f, "Command1");
    click(f, "Command2");
    EXPECT_EQ(readAll(path("empty.txt")), "");
    EXPECT_TRUE(ui::script::shown().empty());
    ui::FormRegistry::closeAll();

    // A temp.tmp of the user's is neither merged nor removed.
    writeAll(path("temp.tmp"), "the user's own\r\n");
    writeAll(path("a.txt"), "x\r\n");
    f = openOn(path("a.txt"));
    click(f, "Command1");
    EXPECT_EQ(readAll(path("a.txt")), fileenc::encodeLine("x") + "\r\n");
    EXPECT_EQ(readAll(path("temp.tmp")), "the user's own\r\n");
    ui::FormRegistry::closeAll();

    // An unwritable folder: the error is shown and the file is unchanged.
    QDir().mkdir(path("locked"));
    writeAll(path("locked/b.txt"), "y\r\n");
    f = openOn(path("locked/b.txt"));
    QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    ui::script::clear();
    click(f, "Command1");
    QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (::geteuid() != 0) {  // root writes anywhere
        ASSERT_EQ(ui::script::shown().size(), 1u);
        EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
        EXPECT_FALSE(ui::script::shown()[0].text.isEmpty());
        EXPECT_EQ(readAll(path("locked/b.txt")), "y\r\n");
    }
}

TEST_F(FileEncipherTest, OpensOnTheCurrentFolderAndRefusesAFolderItCannotRead) {
    const QString before = QDir::currentPath();
    QDir().mkdir(path("work"));
    writeAll(path("work/z.ini"), "k=v\r\n");
    QDir::setCurrent(path("work"));
    QWidget* f = open("FileEncDesc");
    QDir::setCurrent(before);
    EXPECT_EQ(f->windowTitle(), "Form17");
    EXPECT_EQ(text(f, "Drive1"), dir_.path() + "/");
    EXPECT_EQ(items(f, "File1"), QStringList{"z.ini"});
    auto* form = static_cast<FileEncipher*>(f);
    EXPECT_FALSE(form->run([&] { form->setFolder(path("missing")); }));
    EXPECT_EQ(ui::script::texts(), QStringList{"Path not found"});
    EXPECT_EQ(items(f, "File1"), QStringList{"z.ini"});
    EXPECT_TRUE(need<QLineEdit>(f, "txtFileName")->isReadOnly());
}

}  // namespace
