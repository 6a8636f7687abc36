// Writes the seed inputs of every fuzz target into FOLDER/<target>/, built from
// the documents the tests use.
#include "image_documents.h"

#include <QDir>
#include <QFile>

#include <string>
#include <vector>

using namespace Image_Test;

namespace {

// Writes each input to its own file seed_1, seed_2 and so on in FOLDER/target, creating the folder
// first. The counter advances before the open, so a file that cannot be opened is skipped and the
// later names still follow input order.
void Seed(const QString& folder, const char* target, const std::vector<std::string>& inputs)
{
    const QString dir = folder + QLatin1Char('/') + QLatin1String(target);
    QDir().mkpath(dir);
    int n = 0;
    for (const std::string& input : inputs) {
        QFile file(dir + QStringLiteral("/seed_%1").arg(++n));
        if (file.open(QIODevice::WriteOnly))
            file.write(input.data(), qint64(input.size()));
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Exactly one argument, the output folder, is accepted; anything else exits with 2 and writes
    // nothing.
    if (argc != 2)
        return 2;
    const QString folder = QFile::decodeName(argv[1]);
    // The separator that fuzz_compile splits its input on; the two must match.
    const std::string sep = "\n@@@\n";
    const std::vector<std::string> par_gen = { Settings(), Settings({ { "Device_Select", "1" } }),
        Settings({ { "Device_Select", "2" }, { "MODE", "1" } }), Par_Gen({ { "BAUD", "$1C200" } }) };
    const std::vector<std::string> var = { Var({}), Var_With_Rows(3),
        Var({ Row("1", "1", "1", "1", "1", "1"), Row("3", "x10", "2", "", "2", "1") }) };
    const std::vector<std::string> functions = { Functions({}), Functions({ 1, 2, 3, 4, 5, 6, 15, 16 }) };
    Seed(folder, "fuzz_par_gen", par_gen);
    Seed(folder, "fuzz_var", var);
    Seed(folder, "fuzz_enable_functions", functions);
    // Each ParGen seed is paired by index with a var and a functions seed, taken modulo their
    // counts. With 4, 3 and 2 seeds, the fourth whole seed gets var[0] and functions[1].
    std::vector<std::string> whole;
    for (std::size_t i = 0; i < par_gen.size(); ++i)
        whole.push_back(par_gen[i] + sep + var[i % var.size()] + sep + functions[i % functions.size()]);
    Seed(folder, "fuzz_compile", whole);
    // The second seed names a folder outside PROJECTS, the case the settings fuzzer checks is
    // never made active.
    Seed(folder, "fuzz_settings_file",
        { "<Conf_Settings><lastproj><projectname>Plant1</projectname></lastproj>"
          "<lastipadd><ipaddress>192.168.2.205</ipaddress></lastipadd>"
          "<lastlang><language>English</language></lastlang>"
          "<lastinternet><enable_internet>1</enable_internet><enable_update>0</enable_update></lastinternet>"
          "</Conf_Settings>",
            "<Conf_Settings><lastproj><projectname>../..</projectname></lastproj></Conf_Settings>" });
    // Covers plain CRLF lines, a UTF-8 byte-order mark, UTF-16 little-endian text with its mark,
    // and a lone high byte that is not UTF-8, for the fallback. The UTF-16 seed is built with an
    // explicit length of 18 because it contains zero bytes.
    Seed(folder, "fuzz_language_file",
        { "STR0000 = Quellator\r\nSTR12 = Informazioni\r\nSTR599 = fine\r\n",
            "\xef\xbb\xbfSTR1 = caf\xc3\xa9\nSTR2=x\n", std::string("\xff\xfeS\0T\0R\0001\0 \0=\0 \0a\0", 18),
            "STR0 = caf\xe9\r\n" });
    // The first byte chooses: 0 an updater's parameter string, 1 a typed
    // address, 2 an ICMP packet.
    Seed(folder, "fuzz_update_inputs",
        { std::string(1, '\0') + "-p \"/work/a b/bin\" -i 192.168.2.205",
            std::string(1, '\0') + "\\\\.\\COM3 \"\" x", std::string(1, '\1') + "192.168.2.205",
            std::string(1, '\1') + " 10.0.0.1", std::string(1, '\1') + "256.1.1.1",
            std::string(1, '\2') + std::string("\5\0\1\0\0\0\0\0\1", 9) });
    // Mixes signs, leading and trailing spaces, the $ and 0x hexadecimal forms, both int limits,
    // an x-prefixed text and the empty text.
    Seed(folder, "fuzz_integer", { "42", " -17", "$FF", "0x7FFFFFFF", "-2147483648", "x10", "1 ", "" });
    return 0;
}
