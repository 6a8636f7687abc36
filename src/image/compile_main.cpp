// quellator-compile CONFIG_DIR: compiles a configuration folder's documents
// into bin/bank_A.bin and bin/bank_k.bin, as the update step of the
// configurator does, without opening a window.

#include "base/file_system.h"
#include "image/device_images.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <cstring>
#include <new>

namespace {

constexpr const char* Usage = R"(Usage: quellator-compile CONFIG_DIR

Compiles the configuration in CONFIG_DIR (ParGen.xml, var.xml and
EnableFunctions.xml; each may be missing) into the device images
CONFIG_DIR/bin/bank_A.bin and CONFIG_DIR/bin/bank_k.bin. The bin folder is
created when missing.

Exit status:
  0  both images written; a warning on stderr means bank_A.bin is incomplete
  1  the configuration does not compile, a document cannot be read (a
     document must be a regular file of at most 16 MiB), an image cannot be
     written, or the folder's name is not valid UTF-8; no image file is
     changed then
  2  wrong arguments, or CONFIG_DIR is not a folder
)";

void Print_Line(std::FILE* stream, const QString& text)
{
    std::fprintf(stream, "quellator-compile: %s\n", text.toLocal8Bit().constData());
}

} // namespace

int Run(int argc, char** argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (argc != 2) {
        std::fputs(Usage, stderr);
        return 2;
    }
    // Paths are Qt text from here on: a name whose bytes are not valid UTF-8
    // would silently become another name, so it is refused for what it is.
    const QByteArray raw_dir(argv[1]);
    const QString project_dir = QFile::decodeName(raw_dir);
    if (QFile::encodeName(project_dir) != raw_dir) {
        std::fprintf(stderr,
            "quellator-compile: %s: the folder's name is not valid UTF-8; rename the folder (for "
            "example with convmv) and try again\n",
            raw_dir.constData());
        return 1;
    }
    if (!Fs::dir_exists(project_dir)) {
        Print_Line(stderr, QStringLiteral("%1 is not a folder").arg(project_dir));
        std::fputs(Usage, stderr);
        return 2;
    }

    const Image::Compile_Result images
        = Image::Compile_Device_Images(Image::Document_Paths::In_Folder(project_dir));
    if (!images.ok) {
        Print_Line(stderr, images.error);
        return 1;
    }
    const Xml::Status saved = Image::Save_Device_Images(project_dir, images);
    if (!saved) {
        Print_Line(stderr, saved.reason); // the one line of a failure
        return 1;
    }
    for (const QString& warning : images.warnings)
        Print_Line(stderr, QStringLiteral("warning: ") + warning);
    return 0;
}

int main(int argc, char** argv)
{
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs("quellator-compile: not enough memory to compile the configuration\n", stderr);
        return 1;
    }
}
