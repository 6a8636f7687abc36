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
    const QString bin = Fs::join(project_dir, QLatin1String(Bin_Folder));
    if (!Fs::dir_exists(bin) && !Fs::make_path(bin)) {
        const int why = Fs::file_exists(bin) ? Msg_File_In_The_Way : Msg_Folder_Not_Created;
        return Xml::Status::failure(Message(texts, why).arg(bin));
    }
    // Both images are complete before either file is touched, and both are
    // written before either replaces the image of an earlier update.
    QString reason;
    if (!Fs::write_files_atomic({ { Fs::join(bin, QLatin1String(Bank_A_File)), images.bank_a },
                                    { Fs::join(bin, QLatin1String(Bank_K_File)), images.bank_k } },
            &reason))
        return Xml::Status::failure(reason);
    return Xml::Status::success();
}

} // namespace Image
