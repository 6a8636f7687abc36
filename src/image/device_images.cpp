#include "image/device_images.h"

#include "base/file_system.h"
#include "image/image_steps.h"

namespace Image {

Document_Paths Document_Paths::In_Folder(const QString& project_dir)
{
    return { Fs::join(project_dir, QStringLiteral("ParGen.xml")),
        Fs::join(project_dir, QStringLiteral("var.xml")),
        Fs::join(project_dir, QStringLiteral("EnableFunctions.xml")) };
}

Compile_Result Compile_Device_Images(const Document_Paths& paths)
{
    Source_Documents documents(paths);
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

Xml::Status Save_Device_Images(const QString& project_dir, const Compile_Result& images)
{
    if (!images.ok)
        return Xml::Status::failure(
            QStringLiteral("the device images did not compile: %1").arg(images.error));
    if (!Fs::dir_exists(project_dir) && !Fs::make_path(project_dir))
        return Xml::Status::failure(QStringLiteral("%1: the folder cannot be created").arg(project_dir));
    // Both images are complete before either file is touched, and the pair is
    // replaced as one: the updater must never find a new bank A beside the
    // bank K of an earlier update.
    QString reason;
    if (!Fs::replace_folder_files(Fs::join(project_dir, QLatin1String(Bin_Folder)),
            { { QLatin1String(Bank_A_File), images.bank_a }, { QLatin1String(Bank_K_File), images.bank_k } },
            &reason))
        return Xml::Status::failure(reason);
    return Xml::Status::success();
}

} // namespace Image
