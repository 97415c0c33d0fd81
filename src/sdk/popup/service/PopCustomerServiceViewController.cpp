#include "sdk/popup/service/PopCustomerServiceViewController.h"

#include <cctype>

#include "platform/device/DeviceFacts.h"
#include "platform/device/Nib.h"
#include "platform/engine/Debug.h"
#include "sdk/popup/core/PopBoxUtil.h"
#include "sdk/popup/core/PopupScreens.h"
#include "sdk/stats/SdkSettings.h"

namespace sdk {

namespace {

using Screen = PopCustomerServiceViewController;
using Cell = PopServiceTableViewCell;

[[maybe_unused]] const bool kRegistered =
    (device::NibClass<Screen>(Screen::kNib, "UIViewController")
         .outlet("mainview", &Screen::mainview, true)
         .outlet("maintable", &Screen::maintable, true)
         .action("goBack", &Screen::goBack)
         .action("dismiss", &Screen::dismiss)
         .action("setenable", &Screen::setenable),
     device::NibClass<Cell>(Cell::kNib, "UIView")
         .outlet("name", &Cell::name, true)
         .outlet("myimage", &Cell::myimage, true)
         .outlet("phone", &Cell::phone, true),
     true);

struct Line {
    const char* icon;
    const char* title;
    const char* shown;   // setting
    const char* dialled; // setting
};
constexpr Line kLines[] = {
    {"SDK横版切图_59.png", "客服热线(7X24)", "popupServiceHotline", "popupServiceHotlineDial"},
    {"SDK横版切图_57.png", "投诉热线(7X24)", "popupComplaintLine", "popupComplaintLineDial"},
};

bool Pad() {
    return device::DeviceFacts::idiom() == device::DeviceFacts::Idiom::Pad;
}

}  // namespace

std::shared_ptr<Cell> PopServiceTableViewCell::Load() {
    return PopupScreens::LoadFirst<Cell>(kNib, "pop-up SDK: the hot-line row's layout holds no service cell first");
}

std::shared_ptr<Screen> PopCustomerServiceViewController::Create() {
    return PopupScreens::Load<Screen>(kNib);
}

void PopCustomerServiceViewController::viewDidLoad() {
    PopupScreens::SetUpPanel(mainview.get());
    maintable->layer.borderWidth = 1;
    maintable->layer.borderColor = "lightGray";
    maintable->layer.cornerRadius = 2;
    maintable->clipsToBounds = true;
    maintable->separatorInset = {0, 0, 0, 0};
    maintable->delegate = this;
    maintable->dataSource = this;
    maintable->reloadData();
}

std::string PopCustomerServiceViewController::DialURL(int row) {
    const Line& line = kLines[row == 1 ? 1 : 0];
    std::string digits;
    for (char c : SdkSettings::Get(line.dialled))
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    return digits.empty() ? std::string() : "tel://" + digits;
}

std::shared_ptr<device::UITableViewCell> PopCustomerServiceViewController::cellForRowAtIndexPath(device::UITableView&,
                                                                                                device::NSIndexPath path) {
    auto cell = Cell::Load();
    if (!cell) return std::make_shared<device::UITableViewCell>();
    if (path.row < 0 || path.row > 1) return cell;
    const Line& line = kLines[path.row];
    cell->myimage->image = VeskoUtil::imagesNamedFromCustomBundle(line.icon);
    cell->name->text = line.title;
    cell->phone->text = SdkSettings::Get(line.shown);
    if (path.row == 1) cell->phone->textColor = "red";
    return cell;
}

double PopCustomerServiceViewController::heightForRowAtIndexPath(device::UITableView&, device::NSIndexPath) {
    return Pad() ? 80 : 40;
}

void PopCustomerServiceViewController::willDisplayCell(device::UITableView&, device::UITableViewCell& cell, device::NSIndexPath) {
    cell.separatorInset = {0, 0, 0, 0};
}

void PopCustomerServiceViewController::didSelectRowAtIndexPath(device::UITableView&, device::NSIndexPath path) {
    const std::string url = DialURL(path.row);
    if (url.empty()) {
        engine::Debug::LogError("pop-up SDK: the hot-line setting holds no digits to dial");
        return;
    }
    device::UIApplication::openURL(url);
}

void PopCustomerServiceViewController::goBack(device::UIView&) {
    PopupScreens::Pop(*this);
}

void PopCustomerServiceViewController::dismiss(device::UIView&) {
    PopupScreens::CloseStack(*this);
}

}  // namespace sdk
