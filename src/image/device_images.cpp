#include "image/device_images.h"

#include "base/file_system.h"
#include "image/image_steps.h"
#include "image/source_documents.h"

namespace Image {

Document_Paths Document_Paths::In_Folder(const QString& project_dir)
{
    return { Fs::join(project_dir, QStringLiteral("ParGen.xml")),
        Fs::join(project_dir, QStringLiteral("var.xml")),
        Fs::join(project_dir, QStringLiteral("EnableFunctions.xml")) };
}

Compile_Result Compile_Device_Images(const Document_Paths& paths, const Text_Table* texts)
{
    Source_Documents documents(paths, texts);
    Compile_Result result;
    try {
        result.bank_a = Compile_Bank_A(documents, result.warnings);
        result.bank_k = Compile_Bank_K(documents);
        result.ok = true;
    } catch (const Compile_Stop& stop) {
        result.error = stop.reason;
        result.bank_a.clear();
    }
    return result;
}

Xml::Status Save_Device_Images(
    const QString& project_dir, const Compile_Result& images, const Text_Table* texts)
{
    if (!images.ok)
        return Xml::Status::failure(
            QStringLiteral("the device images did not compile: %1").arg(images.error));
    if (!Fs::dir_exists(project_dir) && !Fs::make_path(project_dir))
        return Xml::Status::failure(Message(texts, Msg_Folder_Not_Created).arg(project_dir));
    const QString bin = Fs::join(project_dir, QLatin1String(Bin_Folder));
    if (Fs::file_exists(bin))
        return Xml::Status::failure(Message(texts, Msg_File_In_The_Way).arg(bin));
    // Both images are complete before either file is touched, and the pair is
    // replaced as one: the updater must never find a new bank A beside the
    // bank K of an earlier update.
    QString reason;
    if (!Fs::replace_folder_files(bin,
            { { QLatin1String(Bank_A_File), images.bank_a }, { QLatin1String(Bank_K_File), images.bank_k } },
            &reason))
        return Xml::Status::failure(reason);
    return Xml::Status::success();
}

} // namespace Image
