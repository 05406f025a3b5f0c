// The boosters' names (shown in English in both languages) and their details in each language.

#include "missions/DialogShop.h"

// An entry's position is the booster's id minus one, the index shared with `prices`, `BoughtItem`
// and both detail tables, so inserting or swapping a name needs the same move in all of them.
// "Weather Gifts" at index 16 is id 17, the value of kWeatherGifts.
const DialogShop::Texts DialogShop::en_name{
    "Super Seeds", "Grown Faster", "Amazing Machine", "Super Hands", "Radio",        "Save Money",
    "Sale-off",    "Automatic",    "Machine Guide",   "Star Bonus",  "Dr. X",        "Mechanic",
    "Take Care",   "Best Ads",     "Percent +",       "15% Off",     "Weather Gifts"};

// Also the starting value of each shop's `detail`. The array is fixed at kBoosters entries: an
// eighteenth string would not compile, but a missing one would, leaving an empty text at the end.
const DialogShop::Texts DialogShop::en_detail{
    "Decrease 20% the time to plant crop",
    "Decrease 10% the time to raise cattle",
    "Decrease 10% the time of producing machine",
    "Increase 40% the staff's speed",
    "Increase 20% the time for waiting of customer",
    "Decrease 10% the price of seed, cattle",
    "Decrease 10% the price of machine",
    "Automatic harvest",
    "Complete the upgrading of all machines immediately",
    "Add 1 star for each customers who bought product in shop",
    "Automatic heal the crop or cattle",
    "Automatic fix the machine",
    "Automatic care all staffs when they have strange expression (lazy, sleepy or sick)",
    "Increase 10% ability to attract customers by ads",
    "Increase 10% accurately ability for specialist method and research company method",
    "Discount 10% the price in Supermarket",
    "Add 50% to customer's bill if they get weather gifts"};

// Keeps the English table's order, so a change of language swaps the whole array and leaves the
// index alone: entry 7 here and "Automatic harvest" there both describe booster 8.
const DialogShop::Texts DialogShop::vi_detail{
    "Giảm 20% thời gian trồng cây",
    "Giảm 20% thời gian nuôi con vật",
    "Giảm 10% thời gian sản xuất của máy móc",
    "Tăng 40% tốc độ phục vụ của nhân viên",
    "Tăng thêm 20% thời gian chờ đợi của khách",
    "Giảm 10% giá bán của các loại giống, vật nuôi",
    "Giảm 10% giá bán của các loại máy",
    "Tự động thu hoạch",
    "Hoàn thành việc nâng cấp toàn bộ máy móc ngay lập tức",
    "Tăng thêm một sao cho mỗi khách hàng khi họ được phục vụ",
    "Phòng ngừa bệnh tật 100 % cho cây trồng, vật nuôi",
    "Máy móc không bị hỏng trong quá trình sản xuất",
    "Tăng 100% sự tập trung, thể lực, tinh thần cho nhân viên",
    "Tăng thêm 10% khả năng thu hút khách hàng của các loại hình quảng cáo",
    "Tăng thêm 10% khả năng chính xác của phương pháp hỏi chuyên gia và công ty nghiên cứu",
    "Giảm giá 10% các mặt hàng trong Super Market",
    "Cộng thêm 50% tổng hóa đơn của một khách hàng khi nhận được tặng quà"};
