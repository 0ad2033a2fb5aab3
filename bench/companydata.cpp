/*
 * Builds a complete, repeatable set of rows for a company's tables from a seed, a set of sizes,
 * today's date and a few reference accounts. The builder fills each section from a random stream
 * of its own: staff, vendors, items and customers first, then the general journal, quotes and
 * orders, and purchase orders. Sales and purchase invoices are then made in day order against a
 * running stock model, so that sales draw on goods already bought. Refunds and payments gathered
 * along the way are written last, sorted by day. CompanyData runs the whole build when it is
 * constructed and then hands out the finished batches and their row count.
 */
#include "bench/companydata.h"

#include "bench/benchnames.h"
#include "trading/refundgrid.h"

#include <QCryptographicHash>

#include <algorithm>
#include <random>

namespace {

// The engine's output sequence is fixed by the C++ standard; the distributions are our
// own, since those of the standard library differ between implementations.
class Random
{
public:
    // The seed goes straight into the engine, so two Random objects built from the same seed give
    // the same values for the same sequence of calls.
    explicit Random(quint32 seed) : engine(seed) {}

    // A whole number from lo to hi, both included.
    long long between(long long lo, long long hi)
    {
        // Both ends count, so between(3, 5) has a span of 3 and adds 0, 1 or 2 to lo. The
        // arithmetic is unsigned so that a wide range still gives a positive span.
        const unsigned long long span = (unsigned long long)(hi - lo) + 1;
        // Two 32-bit outputs are joined into one 64-bit draw, so ranges far beyond 2^32 cents can
        // still reach every value. Every call uses exactly two engine outputs whatever the range,
        // which keeps the position of later draws fixed.
        const unsigned long long draw = ((unsigned long long)engine() << 32) | engine();
        // The remainder of the draw by the span is an offset from lo, so the result stays within
        // lo to hi.
        return lo + (long long)(draw % span);
    }
    // True in `percent` cases of a hundred.
    bool percent(int percent) { return between(0, 99) < percent; }
    // Chooses an element with equal chance using one between() call. The list needs at least one
    // element, and the result is a reference into it.
    template <typename T>
    const T &pick(const std::vector<T> &list) { return list[size_t(between(0, (long long)list.size() - 1))]; }

private:
    // Every draw advances this engine, so the number and the order of calls on one Random decide
    // all the values that come after them.
    std::mt19937 engine;
};

// Sections draw from streams of their own, so that a change to one kind of row leaves
// the others as they were.
enum Stream {
    // The values start at 1, and each one is mixed into its section's seed by stream(). Adding new
    // streams at the end leaves the seeds of the existing sections as they are.
    StreamWarehouses = 1, StreamEmployees, StreamCustomers, StreamVendors, StreamItems, StreamJournal,
    StreamQuotes, StreamOrders, StreamInvoices, StreamPurchaseOrders, StreamPurchaseInvoices,
};

// Picks indexes with chances proportional to their weights.
class WeightedPick
{
public:
    // Stores running totals: weights 3, 1 and 5 are stored as 3, 4 and 9.
    void add(long long weight) { cumulative.push_back((cumulative.empty() ? 0 : cumulative.back()) + weight); }
    int pick(Random &random) const
    {
        // The draw lies between zero and the total minus one, so at least one weight must have
        // been added and the total must be positive.
        const long long draw = random.between(0, cumulative.back() - 1);
        // upper_bound finds the first running total greater than the draw. With totals 3, 4 and 9,
        // draws 0 to 2 give index 0, draw 3 gives index 1, and draws 4 to 8 give index 2, so the
        // chances are 3:1:5. A zero weight repeats the previous total and is never chosen.
        return int(std::upper_bound(cumulative.begin(), cumulative.end(), draw) - cumulative.begin());
    }

private:
    std::vector<long long> cumulative;
};

// A skewed weight from 1 to 100: a few customers and items carry much of the trade.
long long popularity(Random &random)
{
    // Cubing the draw keeps most weights small. r = 99 gives 1 + 970299 / 10000 = 98, r = 50 gives
    // 13, and every r below 22 gives 1.
    const long long r = random.between(0, 99);
    return 1 + r * r * r / 10000;
}

// Rounds to the nearest cent, with halves going up, for amounts of zero or more: 14 percent of
// 1234 gives (17276 + 50) / 100 = 173.
long long percentOf(long long amount, long long percent)
{
    return (amount * percent + 50) / 100;
}

// Keeps ASCII letters, lowered, and digits, and drops everything else, including spaces,
// punctuation and every byte of non-ASCII text: "O'Brien" becomes "obrien", and a name written
// only in Arabic becomes empty.
std::string lowerLatin(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        if (c >= 'A' && c <= 'Z')
            out += char(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            out += c;
    }
    return out;
}

// Leading zeros are kept, since the result is text. A count of zero or less gives an empty string.
std::string digits(Random &random, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += char('0' + random.between(0, 9));
    return out;
}

// Pads with zeros up to the width and keeps longer numbers whole: numbered("SQ-", 42, 6) gives
// "SQ-000042".
std::string numbered(const char *prefix, long long number, int width)
{
    std::string text = std::to_string(number);
    if (int(text.size()) < width)
        text.insert(0, size_t(width) - text.size(), '0');
    return prefix + text;
}

// Only the first "%1" is replaced. A pattern without one is returned unchanged.
std::string replaceName(const char *pattern, const std::string &name)
{
    std::string text = pattern;
    const size_t at = text.find("%1");
    if (at != std::string::npos)
        text.replace(at, 2, name);
    return text;
}

// A European article number with its check digit: a country prefix and nine digits.
std::string barcode(Random &random)
{
    // The three fixed digits and nine random ones make the twelve digits that the check digit
    // covers.
    std::string code = "622" + digits(random, 9);
    int sum = 0;
    // Weights alternate 1 and 3 from the left, starting with 1 at index 0.
    for (size_t i = 0; i < code.size(); ++i)
        sum += (code[i] - '0') * (i % 2 ? 3 : 1);
    // The check digit makes the weighted sum a multiple of ten: a sum of 87 gives 3. The outer
    // modulo turns a sum of 90 into 0 rather than 10.
    code += char('0' + (10 - sum % 10) % 10);
    return code;
}

// n dates from first to last, in order: documents numbered in the order they were
// written. Each of the last seven days gets at least one, so that the home page's chart
// of the week has something to show at every size.
std::vector<long long> spreadDays(Random &random, int n, long long first, long long last)
{
    // A negative n gives an empty result instead of a vector with a negative size.
    std::vector<long long> days(size_t(std::max(n, 0)));
    // The span counts both ends, so first = 0 and last = 99 give a span of 100.
    const long long span = last - first + 1;
    for (int i = 0; i < n; ++i) {
        // Document i lands in the i-th of n equal slots of the span, at a position jittered by a
        // draw from 0 to 999. With n = 4 and a span of 100 starting at 0, i = 2 with a draw of 500
        // gives 2500 * 100 / 4000 = 62. Slot i begins where slot i - 1 ends, so the days never
        // decrease.
        days[size_t(i)] = std::min(last, first + (i * 1000LL + random.between(0, 999)) * span / (n * 1000LL));
        // The i-th document from the end is raised to at least that many days before last. With n
        // = 3, the last document sits on last and the one before it on last - 1 or later. This
        // floor also grows with i, so the days stay in order.
        days[size_t(i)] = std::max(days[size_t(i)], last - (n - 1 - i));
    }
    return days;
}

// For a share of the parents, in their order, the first child not yet taken that is dated
// at least a chosen delay after the parent: an order copied into an invoice some days
// later. Returns for each child its parent's index or -1.
std::vector<int> linkDocuments(Random &random, const std::vector<long long> &parentDays,
                               const std::vector<long long> &childDays, int sharePercent, int minDelay,
                               int maxDelay)
{
    // -1 marks a child without a parent. Any child that no parent claims keeps it.
    std::vector<int> parentOf(childDays.size(), -1);
    for (size_t parent = 0; parent < parentDays.size(); ++parent) {
        // Each parent is linked with an independent chance of sharePercent, and parents are
        // visited in order, so an earlier parent gets the first choice of children.
        if (!random.percent(sharePercent))
            continue;
        const long long target = parentDays[parent] + random.between(minDelay, maxDelay);
        // childDays must be sorted, as spreadDays returns them, for lower_bound to find the first
        // child dated on or after the target day.
        size_t child = size_t(std::lower_bound(childDays.begin(), childDays.end(), target) - childDays.begin());
        // Taken children are skipped, so each child has at most one parent. With child days 10,
        // 12, 12 and 15, a target of 12 tries index 1 and moves on to index 2 if index 1 is taken.
        // A parent that finds no free child at or after its target gets none.
        while (child < childDays.size() && parentOf[child] != -1)
            ++child;
        if (child < childDays.size())
            parentOf[child] = int(parent);
    }
    return parentOf;
}

// Lines per document adding up to `lines` exactly: a linked document takes its parent's
// count, the others at least `minimum` each and the rest spread at random. Drops links
// from the end while the fixed counts leave too few lines for the others.
std::vector<int> lineCounts(Random &random, int lines, int minimum, std::vector<int> &parentOf,
                            const std::vector<int> &parentLineCount)
{
    // parentOf is changed in place, so the caller's links lose every link that is dropped here.
    // The invoice builders rely on this when they decide whether to copy a parent's lines.
    const size_t docs = parentOf.size();
    std::vector<int> counts(docs, minimum);
    long long fixed = 0;
    long long free = 0;
    // fixed counts the lines that linked documents must copy from their parents, and free counts
    // the documents whose line counts can still be chosen.
    for (size_t i = 0; i < docs; ++i) {
        if (parentOf[i] >= 0)
            fixed += parentLineCount[size_t(parentOf[i])];
        else
            ++free;
    }
    // Walks back from the last document and unlinks until the fixed lines, plus the minimum for
    // every free document, fit within lines. With lines = 10, a minimum of 1 and three documents
    // that each copy five lines, the demand of 15 drops to 11 and then to 7, after which the walk
    // stops.
    for (size_t i = docs; i-- > 0 && fixed + free * minimum > lines;) {
        if (parentOf[i] >= 0) {
            fixed -= parentLineCount[size_t(parentOf[i])];
            parentOf[i] = -1;
            ++free;
        }
    }
    // Only unlinked documents take the extra lines, so linked ones keep exactly their parents'
    // counts.
    std::vector<size_t> open;
    for (size_t i = 0; i < docs; ++i) {
        if (parentOf[i] >= 0)
            counts[i] = parentLineCount[size_t(parentOf[i])];
        else
            open.push_back(i);
    }
    // When every document is still linked, the extra lines are spread over all of them instead.
    if (open.empty()) {
        for (size_t i = 0; i < docs; ++i)
            open.push_back(i);
    }
    // Each remaining line goes to a random open document. In the example above, 10 - 5 - 2 = 3
    // extra lines go to the two unlinked documents, and the counts then add up to 10.
    for (long long extra = lines - fixed - free * minimum; extra > 0 && !open.empty(); --extra)
        ++counts[open[size_t(random.between(0, (long long)open.size() - 1))]];
    return counts;
}

// `count` distinct indexes below n, in increasing order.
std::vector<int> sample(Random &random, int n, int count)
{
    // Starts from the list 0 to n - 1. A negative n gives an empty list.
    std::vector<int> all(size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        all[size_t(i)] = i;
    // Asking for more indexes than exist gives all n of them.
    count = std::min(count, n);
    // A partial Fisher-Yates shuffle: position i takes a random index from those not yet placed,
    // so the first count entries are distinct.
    for (int i = 0; i < count; ++i)
        std::swap(all[size_t(i)], all[size_t(random.between(i, n - 1))]);
    all.resize(size_t(std::max(count, 0)));
    // Sorting lets callers walk the sample alongside increasing document indexes, as the
    // nextRefunded cursor does.
    std::sort(all.begin(), all.end());
    return all;
}

// Amounts of at least one cent each that add up to total (which holds a cent for each).
std::vector<long long> split(Random &random, long long total, int parts)
{
    // Each part gets a random weight from 1 to 100. parts must be at least one and total at least
    // parts.
    std::vector<long long> weights(static_cast<size_t>(parts));
    long long sum = 0;
    for (long long &w : weights)
        sum += (w = random.between(1, 100));
    std::vector<long long> amounts(static_cast<size_t>(parts));
    long long given = 0;
    for (int i = 0; i < parts; ++i) {
        // Every part but the last gets one cent plus its weighted share of the remaining cents,
        // rounded down, and the last part takes whatever is left, which is at least one cent. For
        // a total of 10 in two parts with weights 30 and 70, the first part gets 1 + 8 * 30 / 100
        // = 3 and the last gets 7.
        amounts[size_t(i)] = i + 1 == parts ? total - given : 1 + (total - parts) * weights[size_t(i)] / sum;
        given += amounts[size_t(i)];
    }
    return amounts;
}

// One unit of sale of an item, with its price for each price type and a purchase cost. Every
// amount is in cents and is for one of this unit.
struct Unit
{
    int uom = 0;
    long long factor = 1;     // smallest units in one of this unit
    long long price[3] = {};  // by price type 1 to 3: bulk, half bulk, retail
    // The purchase price of one of this unit, used as the base of purchase lines.
    long long cost = 0;
};

// The first unit always has a factor of 1, and makeItems gives each item two or three units. A
// validityDays of 0 means the item has no shelf life.
struct Item
{
    int id = 0;
    bool service = false;
    bool taxable = true;
    int validityDays = 0;
    std::vector<Unit> units;
};

// The defaults are price type 3 with no discount; makeCustomers draws both for each customer.
struct Customer
{
    int priceType = 3;
    int discountPercent = 0;
};

// All amounts are in cents. For lines priced here, price = base * quantity - discount + tax.
// Purchase lines leave priceType at 0, and their rows have no column for it.
struct Line
{
    int item = 0;             // index into items
    int unit = 0;             // index into the item's units
    long long quantity = 0;
    int priceType = 0;
    long long base = 0;
    long long discount = 0;
    long long tax = 0;
    long long price = 0;
};

// total is the sum of the returned lines' prices. deposit is the part of the total paid back
// rather than credited against the invoice, and payInvoice sets it. method stays '0' unless money
// is paid back.
struct Refund
{
    long long day = 0;
    int invoiceId = 0;
    int employee = 0;
    char method = '0';
    long long deposit = 0;
    long long total = 0;
    const char *reason = nullptr;
    struct RefundLine
    {
        // The id of the invoice details row, which must match the id that the row is written with.
        int invoiceLineId;
        Line line;
        long long dateDay; // the invoice line's date, which the refund window keeps with the line; 0: none
    };
    std::vector<RefundLine> lines;
};

// comment may be null, and it is then written as NULL.
struct Payment
{
    long long day;
    int invoiceId;
    char method;
    long long amount;
    const char *comment;
};

// Stock on hand of each item, unit and warehouse as the documents written so far leave
// it, with the places that hold some, so that a sale can find goods that are there.
class Stock
{
public:
    // Each item has three unit slots for every warehouse, which matches the most units that
    // makeItems gives an item. Warehouse numbers run from 1.
    void reset(int itemCount, int warehouseCount)
    {
        warehouses = warehouseCount;
        levels.assign(size_t(itemCount) * 3 * size_t(warehouseCount), 0);
        position.assign(levels.size(), -1);
        held.assign(size_t(warehouseCount), {});
    }
    long long level(int item, int unit, int warehouse) const { return levels[size_t(key(item, unit, warehouse))]; }
    // Keeps held equal to the set of keys with a positive level, each key's index in that list
    // stored in position, so both adding and removing take constant time.
    void change(int item, int unit, int warehouse, long long quantity)
    {
        const int k = key(item, unit, warehouse);
        const long long before = levels[size_t(k)];
        const long long after = before + quantity;
        levels[size_t(k)] = after;
        std::vector<int> &list = held[size_t(warehouse - 1)];
        // Stock that rises from zero or below to above zero joins its warehouse's list at the end.
        if (before <= 0 && after > 0) {
            position[size_t(k)] = int(list.size());
            list.push_back(k);
        } else if (before > 0 && after <= 0) {
            const int last = list.back();
            list[size_t(position[size_t(k)])] = last;
            position[size_t(last)] = position[size_t(k)];
            list.pop_back();
            position[size_t(k)] = -1;
        }
    }
    // Counts the distinct item and unit pairs that have positive stock in the warehouse, not the
    // quantities.
    size_t heldCount(int warehouse) const { return held[size_t(warehouse - 1)].size(); }
    // Some item and unit that the warehouse holds; false when it holds nothing.
    bool pickHeld(Random &random, int warehouse, int *item, int *unit) const
    {
        const std::vector<int> &list = held[size_t(warehouse - 1)];
        if (list.empty())
            return false;
        // Dividing by the warehouse count removes the warehouse part of the key, which is always
        // smaller than the count. With 4 warehouses, item 5, unit 1 and warehouse 3 give the key
        // 66, and 66 / 4 = 16 splits into unit 16 % 3 = 1 and item 16 / 3 = 5.
        const int k = list[size_t(random.between(0, (long long)list.size() - 1))] / warehouses;
        *unit = k % 3;
        *item = k / 3;
        return true;
    }

private:
    // Keys are laid out as item, then unit, then warehouse, with the warehouse changing fastest.
    int key(int item, int unit, int warehouse) const { return (item * 3 + unit) * warehouses + warehouse - 1; }

    int warehouses = 1;
    std::vector<long long> levels;
    std::vector<int> position;
    std::vector<std::vector<int>> held;
};

// A refund of one or two lines of an invoice, part of each line's quantity. A line keeps
// its invoice line's discount, tax and date (`lineDateOf` its index) for the whole line,
// as the refund windows store them, and is worth the share they work out, so that an
// opened refund shows what the lists and the books read.
template <typename LineDateOf>
Refund makeRefund(Random &random, int invoiceId, long long firstLineId, long long invoiceDay, long long todayDay,
                  const std::vector<Line> &lines, LineDateOf lineDateOf)
{
    Refund refund;
    refund.invoiceId = invoiceId;
    // The refund comes up to 30 days after the invoice, but never later than today.
    refund.day = std::min(todayDay, invoiceDay + random.between(0, 30));
    refund.reason = random.pick(BenchNames::refundReasons());
    // A refund covers one or two lines, never more than the invoice has, and sample returns them
    // as distinct indexes in increasing order.
    const int count = std::min<int>(int(lines.size()), int(random.between(1, 2)));
    const std::vector<int> chosen = sample(random, int(lines.size()), count);
    for (const int index : chosen) {
        const Line &sold = lines[size_t(index)];
        Line back = sold;
        // Returns from one unit up to the whole quantity sold.
        back.quantity = random.between(1, sold.quantity);
        // Base, discount and tax stay at the whole line's values. The price comes from the refund
        // grid's own row calculation, given those values, the quantity sold and the quantity
        // returned.
        back.price = RefundLine::rowAmount(Money::fromCents(sold.base), int(sold.quantity),
                                           Money::fromCents(sold.discount), Money::fromCents(sold.tax),
                                           int(back.quantity))
                         .cents();
        refund.total += back.price;
        // The invoice's details rows are numbered one after another from firstLineId in the order
        // of its lines. Callers pass their nextLineId before writing the invoice's lines, so that
        // firstLineId + index is the id that the returned line had.
        refund.lines.push_back({int(firstLineId + index), back, lineDateOf(index)});
    }
    return refund;
}

void writeRefunds(std::vector<Refund> &refunds, InsertBatch &headers, InsertBatch &details,
                  const std::vector<Item> &items)
{
    // Refunds are numbered by their position after the sort, so ids follow the dates. The sort is
    // stable, so refunds on the same day keep the order of their invoices.
    std::stable_sort(refunds.begin(), refunds.end(), [](const Refund &a, const Refund &b) { return a.day < b.day; });
    long long lineId = 1;
    for (size_t r = 0; r < refunds.size(); ++r) {
        const Refund &refund = refunds[r];
        const int id = int(r) + 1;
        // Freight is always zero, so the subtotal and the total are both the refund's total. The
        // payment method is written as a one-character text.
        headers.row().num(id).num(refund.invoiceId).date(refund.day).money(refund.total).money(0)
            .money(refund.total).text(std::string(1, refund.method)).money(refund.deposit).num(refund.employee)
            .text(refund.reason);
        for (const Refund::RefundLine &returned : refund.lines) {
            const Item &item = items[size_t(returned.line.item)];
            details.row().num(lineId++).num(id).num(returned.invoiceLineId).num(item.id).num(returned.line.quantity)
                .num(item.units[size_t(returned.line.unit)].uom).money(returned.line.base).money(returned.line.discount)
                .money(returned.line.tax).money(returned.line.price);
            // A day of 0 means the line has no date, and the ExpireDate column then gets NULL.
            if (returned.dateDay)
                details.date(returned.dateDay);
            else
                details.null();
        }
    }
}

void writePayments(std::vector<Payment> &payments, InsertBatch &batch)
{
    // Payments are numbered from 1 by their position after this stable sort by day.
    std::stable_sort(payments.begin(), payments.end(), [](const Payment &a, const Payment &b) { return a.day < b.day; });
    for (size_t p = 0; p < payments.size(); ++p) {
        const Payment &payment = payments[p];
        batch.row().num(long(p) + 1).num(payment.invoiceId).date(payment.day).text(std::string(1, payment.method))
            .money(payment.amount).textOrNull(payment.comment);
    }
}

// How an invoice is paid: in full with the invoice, a part with it, or nothing at once.
// A refund is credited against what is still owed and the rest paid back. Returns what
// remains owed after both.
long long payInvoice(Random &random, long long due, int fullPercent, int partPercent, Refund *refund,
                     long long *deposit)
{
    // With fullPercent 55 and partPercent 15, draws 0 to 54 pay the whole amount, draws 55 to 69
    // pay 20 to 60 percent, and the rest pay nothing. Only the middle case makes a second draw.
    const long long draw = random.between(0, 99);
    *deposit = draw < fullPercent ? due : draw < fullPercent + partPercent ? percentOf(due, random.between(20, 60)) : 0;
    long long owed = due - *deposit;
    if (refund) {
        // The refund first reduces what is still owed, and only what is left over is paid back.
        // With 1000 due and 400 paid at once, a refund of 300 leaves 300 owed and nothing paid
        // back. If the whole 1000 had been paid, the 300 would all be paid back.
        const long long credited = std::min(refund->total, owed);
        refund->deposit = refund->total - credited;
        owed -= credited;
    }
    return owed;
}

} // namespace

// Holds every table's batch and the shared state that later sections read from earlier ones:
// items, customers, staff, orders, the two invoice plans and the stock.
class CompanyData::Builder
{
public:
    Builder(const BenchSizes &sizes, quint32 seed, const QDate &today, const CompanyReference &reference);
    void build();
    std::vector<const InsertBatch *> batches() const;

private:
    // Each call returns a fresh Random made from the builder's seed and the stream's number, so a
    // section's values do not depend on how many draws the other sections made.
    Random stream(Stream which) const { return Random(seed * 2654435761u + quint32(which) * 40503u); }

    // display is the written name. slug is lowercase Latin text that goes into mail addresses,
    // websites and user names. arabic decides whether a street comes from the Arabic list.
    struct Name
    {
        std::string display;
        std::string slug;
        bool arabic;
    };
    Name personName(Random &random, int arabicPercent);
    Name companyName(Random &random, int arabicPercent);
    int addPerson(Random &random, const Name &name, bool company);

    void makeDepartmentsAndEmployees();
    void makeCustomers();
    void makeVendors();
    void makeItems();
    void makeWarehousesAndYears();
    void makeJournal();
    void makeQuotesAndOrders();
    void makePurchaseOrders();
    void makeInvoices();
    void makeSalesInvoice(Random &random, size_t index);
    void makePurchaseInvoice(Random &random, size_t index);

    char paymentMethod(Random &random) const;
    int pickWarehouse(Random &random) const;
    int pickUnit(Random &random, const Item &item) const;
    long long salesQuantity(Random &random, int unit) const;
    void priceSalesLine(Line &line, int discountPercent) const;
    Line salesLine(Random &random, int priceType, int discountPercent) const;
    Line takeFromStock(Line line, int discountPercent, int warehouse);
    Line stockedSalesLine(Random &random, int priceType, int discountPercent, int warehouse);
    int bestWarehouse(const std::vector<Line> &lines) const;
    Line purchaseLine(Random &random) const;
    long long freight(Random &random, int percent, long long maxUnits) const;
    long long productionDay(Random &random, const Item &item, long long invoiceDay) const;
    static long long subtotal(const std::vector<Line> &lines);
    void writeSalesLines(InsertBatch &batch, long long &nextId, int documentId, const std::vector<Line> &lines);
    void writePurchaseLine(InsertBatch &batch, long long id, int documentId, const Line &line);
    void settle(Random &random, int invoiceId, long long day, long long owed, int settleAfterDays,
                std::vector<Payment> &payments) const;

    const BenchSizes sizes;
    const quint32 seed;
    const long long todayDay;
    // Sales begin 3 * 365 days before today.
    const long long firstDay;   // of the sales
    // Purchases begin 30 days before the first sale.
    const long long openingDay; // of the first purchases, which stock the shelves for the sales
    const CompanyReference reference;

    std::vector<Item> items;
    // Indexes into items, not ids. A pick from stockItemPick indexes this list, since both were
    // filled in the same order.
    std::vector<int> stockItems;
    std::vector<int> serviceItems;
    WeightedPick itemPick;
    WeightedPick stockItemPick;
    std::vector<Customer> customers;
    WeightedPick customerPick;
    // The default vendor id of each item, by index into items.
    std::vector<int> itemVendor;
    // Employee ids, falling back to 1 when no employee belongs to the department.
    std::vector<int> salesStaff;
    std::vector<int> purchasingStaff;
    // These order vectors are all indexed by the order's position, and makeSalesInvoice reads them
    // for invoices that are linked to an order.
    std::vector<std::vector<Line>> orderLines;
    std::vector<long long> orderDays;
    std::vector<int> orderCustomer;
    std::vector<long long> orderFreight;
    std::vector<long long> orderDeposit;
    std::vector<std::vector<Line>> poLines;
    std::vector<long long> poDays;
    std::vector<int> poVendor;
    std::vector<int> poWarehouse;
    std::vector<long long> poFreight;
    // Scales the quantities of purchase lines so that the goods bought outweigh the goods sold.
    // build() sets it.
    long long purchaseMultiplier = 1;
    int nextPersonId = 2;
    Stock stock;

    // The shared plan for one kind of invoice. nextRefunded is a cursor into refunded that
    // advances as the invoices are made in order. nextLineId is the next details row id, and
    // refunds use it as the base for the ids of the invoice lines they return.
    struct InvoicePlan
    {
        std::vector<long long> days;
        std::vector<int> parentOf;
        std::vector<int> lineCounts;
        std::vector<int> refunded; // indexes, in order
        size_t nextRefunded = 0;
        long long nextLineId = 1;
        std::vector<Refund> refunds;
        std::vector<Payment> payments;
    };
    InvoicePlan sales;
    InvoicePlan purchases;

    // Each row must give the values in the order of the column list. The pointers passed to later
    // batches refer only to batches declared above them, which are constructed first.
    InsertBatch persons{"persons", "PersonId,PersonName,Street1,Street2,City,Province,PostalCode,Country,Phone1,Phone2,Fax,EMail,Website"};
    InsertBatch departments{"departments", "DepartmentId,Department"};
    InsertBatch itemcategories{"itemcategories", "ItemCategoryId,Category"};
    InsertBatch warehouses{"warehouses", "WarehouseId,WarehouseName,Address1,Address2,City,State,Country,Phone,Fax,IsActive,DeactivationDate"};
    InsertBatch fiscalyear{"fiscalyear", "FiscalYearId,`From`,`To`,IsClosed"};
    InsertBatch itemsBatch{"items", "ItemId,ItemNo,ItemName,TypeId,Barcode,CategoryId,Warranty,IsActive,DefaultVendorId,VendorItemNo,ValidityInDays"};
    InsertBatch generaljournal{"generaljournal", "GeneralJournalId,JournalDate,Description"};
    InsertBatch employees{"employees", "EmployeeId,EmployeePersonId,JobTitle,ManagerId,DepartmentId,SIN,BirthDate,HireDate,TerminationDate,PayPeriodsByYear,AnnualSalary,BankAccountNo,IsActive,Notes", {&persons, &departments}};
    InsertBatch characteristics{"characteristics", "CharacteristicId,EmployeeId,Characteristic,Value", {&employees}};
    InsertBatch users{"users", "UserId,EmployeeId,Username,Password", {&employees}};
    InsertBatch vendors{"vendors", "VendorId,VendorName,ContactPersonId,VendorSince,IsActive,ExpensesAccountId,RevenuAccountId,Notes", {&persons}};
    InsertBatch customersBatch{"customers", "CustomerId,CustomerName,CustomerPersonId,SalesPersonId,CustomerSince,IsActive,ShipToPersonId,RevenuAccountId,ExpensesAccountId,DefaultPriceTypeId,StandardDiscount,Notes", {&persons, &employees}};
    InsertBatch itemprices{"itemprices", "ItemPriceId,ItemId,PriceTypeId,UOMId,Price", {&itemsBatch}};
    InsertBatch itemuom{"itemuom", "ItemUOMId,ItemId,BigUOMId,SmallUOMId,Variance", {&itemsBatch}};
    InsertBatch journalLines{"generaljournaltransactions", "TransactionId,GeneralJournalId,AccountId,Debit,Credit,Comment", {&generaljournal}};
    InsertBatch salesquote{"salesquote", "SalesQuoteId,SalesQuoteNo,EmployeeId,CustomerId,Date,ShipDate,ExpireDate,Subtotal,Freight,Total,Comments", {&customersBatch, &employees}};
    InsertBatch salesquotedetails{"salesquotedetails", "SalesQuoteDetailsId,SalesQuoteId,ItemId,Quantity,UOMId,PriceTypeId,BasePrice,Discount,Tax,Price", {&salesquote, &itemsBatch}};
    InsertBatch salesorder{"salesorder", "SalesOrderId,SalesOrderNo,SalesQuoteId,EmployeeId,CustomerId,Date,ShipDate,Subtotal,Freight,Total,PaymentMethod,DepositPaid,Comments", {&salesquote}};
    InsertBatch salesorderdetails{"salesorderdetails", "SalesOrderDetailsId,SalesOrderId,ItemId,Quantity,UOMId,PriceTypeId,BasePrice,Discount,Tax,Price", {&salesorder, &itemsBatch}};
    InsertBatch salesinvoice{"salesinvoice", "SalesInvoiceId,SalesInvoiceNo,SalesOrderId,WarehouseId,EmployeeId,CustomerId,Date,ShipDate,Subtotal,Freight,Total,PaymentMethod,DepositPaid,Comments", {&salesorder, &warehouses}};
    InsertBatch salesinvoicedetails{"salesinvoicedetails", "SalesInvoiceDetailsId,SalesInvoiceId,ItemId,Quantity,UOMId,PriceTypeId,BasePrice,Discount,Tax,Price", {&salesinvoice, &itemsBatch}};
    InsertBatch salesrefund{"salesrefund", "SalesRefundId,SalesInvoiceId,Date,SubTotal,Freight,Total,PaymentMethod,DepositPaid,EmployeeId,Comment", {&salesinvoice}};
    InsertBatch salesrefunddetails{"salesrefunddetails", "SalesRefundDetailsId,SalesRefundId,SalesInvoiceDetailsId,ItemId,Quantity,UOMId,BasePrice,Discount,Tax,Price,ExpireDate", {&salesrefund, &salesinvoicedetails}};
    InsertBatch salespayments{"salespayments", "SalesPaymentID,SalesInvoiceId,PaymentDate,PaymentMethod,Amount,Comment", {&salesinvoice}};
    InsertBatch purchaseorder{"purchaseorder", "PurchaseOrderId,PurchaseOrderNo,EmployeeId,VendorId,Date,ShipToWarehouseID,ShipDate,ExpireDate,Subtotal,Freight,Total,Comments", {&vendors, &employees, &warehouses}};
    InsertBatch purchaseorderdetails{"purchaseorderdetails", "PurchaseOrderDetailsId,PurchaseOrderId,ItemId,Quantity,UOMId,BasePrice,Discount,Tax,Price", {&purchaseorder, &itemsBatch}};
    InsertBatch purchaseinvoice{"purchaseinvoice", "PurchaseInvoiceId,PurchaseInvoiceNo,PurchaseOrderId,EmployeeId,VendorId,Date,ShipToWarehouseID,ShipDate,Subtotal,Freight,Total,PaymentMethod,DepositPaid,Comments", {&purchaseorder}};
    InsertBatch purchaseinvoicedetails{"purchaseinvoicedetails", "PurchaseInvoiceDetailsId,PurchaseInvoiceId,ItemId,Quantity,UOMId,BasePrice,Discount,Tax,Price,ProductionDate", {&purchaseinvoice, &itemsBatch}};
    InsertBatch purchaserefund{"purchaserefund", "PurchaseRefundId,PurchaseInvoiceId,Date,SubTotal,Freight,Total,PaymentMethod,DepositPaid,EmployeeId,Comment", {&purchaseinvoice}};
    InsertBatch purchaserefunddetails{"purchaserefunddetails", "PurchaseRefundDetailsId,PurchaseRefundId,PurchaseInvoiceDetailsId,ItemId,Quantity,UOMId,BasePrice,Discount,Tax,Price,ExpireDate", {&purchaserefund, &purchaseinvoicedetails}};
    InsertBatch purchasepayments{"purchasepayments", "PurchasingPaymentID,PurchaseInvoiceId,PaymentDate,PaymentMethod,Amount,Comment", {&purchaseinvoice}};
};

// Days are Julian day numbers, so subtracting whole days moves back in time without any calendar
// arithmetic.
CompanyData::Builder::Builder(const BenchSizes &sizes, quint32 seed, const QDate &today,
                              const CompanyReference &reference)
    : sizes(sizes), seed(seed), todayDay(today.toJulianDay()), firstDay(today.toJulianDay() - 3 * 365),
      openingDay(today.toJulianDay() - 3 * 365 - 30), reference(reference)
{
    employees.inOrder = true;
}

// Both finishing the batches and counting rows follow this list.
std::vector<const InsertBatch *> CompanyData::Builder::batches() const
{
    return {&persons, &departments, &itemcategories, &warehouses, &fiscalyear, &itemsBatch,
            &generaljournal, &employees, &characteristics, &users, &vendors, &customersBatch,
            &itemprices, &itemuom, &journalLines, &salesquote, &salesquotedetails, &salesorder,
            &salesorderdetails, &salesinvoice, &salesinvoicedetails, &salesrefund,
            &salesrefunddetails, &salespayments, &purchaseorder, &purchaseorderdetails,
            &purchaseinvoice, &purchaseinvoicedetails, &purchaserefund, &purchaserefunddetails,
            &purchasepayments};
}

// The sections run in a fixed order. Employees come first, since customers and documents pick from
// the sales and purchasing staff. Items come before any document lines, and quotes, orders and
// purchase orders come before the invoices that link to them. With 1000 sales lines and 100
// purchase lines, the multiplier is (44000 + 5000) / 10000 = 4, which rounds 4.4 to the nearest
// whole number.
void CompanyData::Builder::build()
{
    // Bought goods should outweigh the goods the sales ask for by about a third, whatever
    // the sizes, so that shelves are seldom empty and most items keep stock on hand: a
    // sold line asks for 4.4 of the smallest unit on average, a bought line for 15 times
    // this multiplier.
    purchaseMultiplier = std::max(1LL, ((long long)sizes.salesInvoiceLines * 44 + sizes.purchaseInvoiceLines * 50LL)
                                           / (std::max(1, sizes.purchaseInvoiceLines) * 100LL));
    makeDepartmentsAndEmployees();
    makeVendors();
    makeItems();
    makeCustomers();
    makeWarehousesAndYears();
    makeJournal();
    makeQuotesAndOrders();
    makePurchaseOrders();
    makeInvoices();
    // batches() hands out const pointers to the builder's own members, so finishing them casts the
    // const away.
    for (const InsertBatch *batch : batches())
        const_cast<InsertBatch *>(batch)->finish();
}

CompanyData::Builder::Name CompanyData::Builder::personName(Random &random, int arabicPercent)
{
    using namespace BenchNames;
    // An Arabic name is displayed in Arabic script, while its slug joins the Latin forms with a
    // dot.
    if (random.percent(arabicPercent)) {
        const ArabicName &first = random.pick(arabicFirstNames());
        const ArabicName &last = random.pick(arabicLastNames());
        return {std::string(first.arabic) + " " + last.arabic, std::string(first.latin) + "." + last.latin, true};
    }
    const std::string first = random.pick(englishFirstNames());
    const std::string last = random.pick(englishLastNames());
    // The slug uses lowerLatin, so a name such as "O'Brien" gives "obrien".
    return {first + " " + last, lowerLatin(first) + "." + lowerLatin(last), false};
}

CompanyData::Builder::Name CompanyData::Builder::companyName(Random &random, int arabicPercent)
{
    using namespace BenchNames;
    // An Arabic company's slug is only its family's Latin name.
    if (random.percent(arabicPercent)) {
        const ArabicName &family = random.pick(arabicLastNames());
        return {replaceName(random.pick(arabicCompanyPatterns()), family.arabic), family.latin, true};
    }
    // Sixty percent of the English company names are built on a surname and the rest on a brand.
    const std::string stem = random.percent(60) ? random.pick(englishLastNames()) : random.pick(brands());
    return {stem + " " + random.pick(englishCompanySuffixes()), lowerLatin(stem), false};
}

// Person ids are handed out in sequence from nextPersonId, so the order of the calls decides each
// person's id.
int CompanyData::Builder::addPerson(Random &random, const Name &name, bool company)
{
    using namespace BenchNames;
    static const std::vector<const char *> mailDomains = {"gmail.com", "yahoo.com", "outlook.com", "hotmail.com"};
    const int id = nextPersonId++;
    const City &city = random.pick(cities());
    // The second draw happens only for Arabic names, because && stops early, so the names decide
    // how many draws follow.
    const std::string street = std::to_string(random.between(1, 250)) + " "
                               + (name.arabic && random.percent(70) ? random.pick(arabicStreets()) : random.pick(streets()));
    const std::string phone = std::string(city.phonePrefix) + " " + digits(random, 7);
    // Companies get an info address at their slug. People get their slug with a number from 1 to
    // 99 at a common mail domain.
    const std::string mail = company ? "info@" + name.slug + ".com"
                                     : name.slug + std::to_string(random.between(1, 99)) + "@" + random.pick(mailDomains);
    persons.row().num(id).text(name.display).text(street);
    if (random.percent(15))
        persons.text("Building " + std::to_string(random.between(1, 40)) + ", Floor " + std::to_string(random.between(1, 12)));
    else
        persons.null();
    persons.text(city.name).text(city.province).text(digits(random, 5)).text(city.country).text(phone);
    if (random.percent(35))
        persons.text("+20 1" + digits(random, 1) + " " + digits(random, 8));
    else
        persons.null();
    if (company && random.percent(25))
        persons.text(std::string(city.phonePrefix) + " " + digits(random, 7));
    else
        persons.null();
    // Both the mail address and the website are cut to 45 characters.
    persons.text(mail.substr(0, 45));
    if (company && random.percent(40))
        persons.text(("www." + name.slug + ".com").substr(0, 45));
    else
        persons.null();
    return id;
}

void CompanyData::Builder::makeDepartmentsAndEmployees()
{
    using namespace BenchNames;
    Random random = stream(StreamEmployees);
    const int departmentCount = sizes.departments;
    for (int d = 0; d < departmentCount; ++d) {
        // Names past the end of the built-in list are numbered "Branch Office n", counting from 1.
        const std::string name = d < int(BenchNames::departments().size())
                                     ? BenchNames::departments()[size_t(d)]
                                     : "Branch Office " + std::to_string(d + 1);
        departments.row().num(d + 1).text(name);
    }
    // The weight of each department among the staff: sales and the warehouse need most.
    static const int staffWeights[] = {40, 12, 10, 15, 5, 6, 5, 7};
    WeightedPick departmentPick;
    for (int d = 0; d < departmentCount; ++d)
        departmentPick.add(d < 8 ? staffWeights[d] : 3);

    std::vector<int> headOf(size_t(departmentCount), 0);
    // Every user shares this password value: the hex MD5 digest of a fixed word, worked out once.
    const QByteArray password = QCryptographicHash::hash("bench", QCryptographicHash::Md5).toHex();
    long long characteristicId = 1;
    int userId = 2;
    // Employee ids start at 2, and the employee with id 2 becomes the general manager.
    for (int id = 2; id <= sizes.employees; ++id) {
        int department;
        int manager;
        std::string title;
        if (id == 2) {
            // The general manager sits in the fifth department when there are more than four, else
            // in the first.
            department = departmentCount > 4 ? 4 : 0;
            manager = 0;
            title = "General Manager";
        } else if (id - 3 < departmentCount) {
            department = id - 3;
            headOf[size_t(department)] = id;
            manager = 2;
            title = std::string(department < 8 ? BenchNames::departments()[size_t(department)] : "Branch") + " Manager";
        } else {
            department = departmentPick.pick(random);
            // Heads are made before all other employees, so a department's head is known by then.
            // A department without a head falls back to id 2.
            manager = headOf[size_t(department)] ? headOf[size_t(department)] : 2;
            title = department < 8 ? jobTitles()[size_t(department)] : "Clerk";
        }
        if (department == 0)
            salesStaff.push_back(id);
        if (department == 1)
            purchasingStaff.push_back(id);

        const Name name = personName(random, 60);
        const int person = addPerson(random, name, false);
        const long long hired = random.between(firstDay - 3650, todayDay - 30);
        // The general manager and the department heads are always active, and everyone else is
        // active with a 95 percent chance.
        const bool active = id <= 2 + departmentCount || random.percent(95);
        employees.row().num(id).num(person).text(title);
        if (manager)
            employees.num(manager);
        else
            employees.null();
        // Departments are written from 1. The birth date falls within 37 * 365 days after the
        // start of 1965.
        employees.num(department + 1).text(digits(random, 14))
            .date(QDate(1965, 1, 1).toJulianDay() + random.between(0, 37 * 365))
            .date(hired);
        if (active)
            employees.null();
        else
            employees.date(std::min(todayDay - 1, hired + random.between(200, 2000)));
        employees.num(12).money(random.between(360, 2400) * 10000).text("EG" + digits(random, 27)).flag(active).null();

        static const std::vector<std::pair<const char *, std::vector<const char *>>> traits = {
            {"Blood Type", {"A+", "O+", "B+", "AB-", "O-"}},
            {"Languages", {"Arabic, English", "Arabic, French", "English", "العربية والإنجليزية"}},
            {"Driving Licence", {"Private", "Professional", "None"}},
            {"Shirt Size", {"M", "L", "XL"}}};
        // Zero to two traits are given, taken from the list in turn starting at id % 4, so one
        // employee never gets the same trait twice.
        const int traitCount = int(random.between(0, 2));
        for (int t = 0; t < traitCount; ++t) {
            const auto &trait = traits[size_t((id + t) % int(traits.size()))];
            characteristics.row().num(characteristicId++).num(id).text(trait.first).text(random.pick(trait.second));
        }
        // Only the first ten employees made get users, with user ids 2 to 11. A user name is the
        // slug's part before the dot, followed by the employee id.
        if (userId <= 11)
            users.row().num(userId++).num(id).text(name.slug.substr(0, name.slug.find('.')) + std::to_string(id))
                .text(password.constData());
    }
    // The fallback keeps random.pick from ever getting an empty staff list in later sections.
    if (salesStaff.empty())
        salesStaff.push_back(1);
    if (purchasingStaff.empty())
        purchasingStaff.push_back(1);
}

void CompanyData::Builder::makeVendors()
{
    Random random = stream(StreamVendors);
    static const std::vector<const char *> notes = {"Delivers on Sundays and Wednesdays", "Payment within 30 days",
                                                    "مورد معتمد", "Minimum order 5,000"};
    for (int id = 1; id <= sizes.vendors; ++id) {
        const Name name = companyName(random, 25);
        // The contact of an Arabic company has an Arabic name 90 percent of the time.
        const Name contact = personName(random, name.arabic ? 90 : 20);
        // The contact is stored under the company's slug and as a company, so the mail address is
        // the company's info address.
        const int person = addPerson(random, Name{contact.display, name.slug, name.arabic}, true);
        vendors.row().num(id).text(name.display).num(person).date(firstDay - random.between(0, 3650))
            .flag(random.percent(97)).num(reference.purchaseAccount).num(reference.purchaseRefundAccount);
        if (random.percent(10))
            vendors.text(random.pick(notes));
        else
            vendors.null();
    }
}

void CompanyData::Builder::makeItems()
{
    using namespace BenchNames;
    Random random = stream(StreamItems);
    const auto &categoryList = categories();
    // Products are grouped by category so that each item's product matches its category.
    std::vector<std::vector<const Product *>> productsOf(categoryList.size());
    for (const Product &product : products())
        productsOf[size_t(product.category)].push_back(&product);
    for (size_t c = 0; c < categoryList.size(); ++c)
        itemcategories.row().num(long(c) + 1).text(categoryList[c].name);
    // The last category is the one used for services.
    const int serviceCategory = int(categoryList.size()) - 1;

    long long priceId = 1;
    long long conversionId = 1;
    items.reserve(size_t(sizes.items));
    for (int id = 1; id <= sizes.items; ++id) {
        // The first item is always stock, so that every size has something to buy.
        const int category = id > 1 && random.percent(4) ? serviceCategory : int(random.between(0, serviceCategory - 1));
        const Category &kind = categoryList[size_t(category)];
        const Product &product = *random.pick(productsOf[size_t(category)]);
        Item item;
        item.id = id;
        item.service = kind.service;
        item.taxable = random.percent(75);
        item.validityDays = kind.validityMax ? int(random.between(kind.validityMin, kind.validityMax)) : 0;

        const long long smallest = random.between(kind.priceMinCents, kind.priceMaxCents);
        // Units go from small to large: the smallest has a factor of 1, the next a drawn factor,
        // and an optional third one that factor times the category's multiplier.
        std::vector<std::pair<int, long long>> unitList = {{kind.smallUom, 1}};
        const long long bigFactor = random.between(kind.bigFactorMin, kind.bigFactorMax);
        unitList.push_back({kind.bigUom, bigFactor});
        if (kind.biggerUom && random.percent(60))
            unitList.push_back({kind.biggerUom, bigFactor * kind.biggerFactor});
        for (size_t u = 0; u < unitList.size(); ++u) {
            Unit unit;
            unit.uom = unitList[u].first;
            unit.factor = unitList[u].second;
            static const int volumeDiscount[] = {0, 5, 8};
            // Larger units get 5 or 8 percent off the retail price. A smallest price of 250 cents
            // and a factor of 12 give a retail price of 2850, a half-bulk price of 2622, a bulk
            // price of 2423 and a cost of 1817.
            const long long retail = percentOf(smallest * unit.factor, 100 - volumeDiscount[u]);
            unit.price[2] = retail;
            unit.price[1] = percentOf(retail, 92);
            unit.price[0] = percentOf(retail, 85);
            unit.cost = percentOf(unit.price[0], 75);
            for (int type = 1; type <= 3; ++type)
                itemprices.row().num(priceId++).num(id).num(type).num(unit.uom).money(unit.price[type - 1]);
            // Each conversion row relates a unit to the one below it, so factors of 12 and 144 are
            // written as 12 each.
            if (u > 0)
                itemuom.row().num(conversionId++).num(id).num(unit.uom).num(unitList[u - 1].first)
                    .num(unitList[u].second / unitList[u - 1].second);
            item.units.push_back(unit);
        }

        const std::string name = product.arabic && random.percent(15)
                                     ? std::string(product.arabic) + " " + random.pick(arabicBrands())
                                     : std::string(random.pick(brands())) + " " + product.name;
        // The vendor is drawn from 1 to the vendor count, and is 1 when there are no vendors.
        const int vendor = int(random.between(1, std::max(1, sizes.vendors)));
        itemsBatch.row().num(id).text(numbered("ITM-", id, 5)).text(name).num(item.service ? 2 : 1)
            .text(barcode(random)).num(category + 1).num(kind.warrantyDays).flag(random.percent(98))
            .num(vendor).text("V" + std::to_string(vendor) + "-" + digits(random, 4));
        // Services have no validity, so ValidityInDays is NULL for them.
        if (item.service)
            itemsBatch.null();
        else
            itemsBatch.num(item.validityDays);

        // One weight is used in both pickers, so a stock item is just as popular in purchases as
        // in sales.
        const long long weight = popularity(random);
        itemPick.add(weight);
        if (item.service) {
            serviceItems.push_back(int(items.size()));
        } else {
            stockItems.push_back(int(items.size()));
            stockItemPick.add(weight);
        }
        itemVendor.push_back(vendor);
        items.push_back(item);
    }
}

void CompanyData::Builder::makeCustomers()
{
    Random random = stream(StreamCustomers);
    static const std::vector<const char *> notes = {"VIP customer", "Pays by cheque only", "عميل مميز",
                                                    "Call before delivery", "Credit limit 20,000"};
    customers.reserve(size_t(sizes.customers));
    for (int id = 1; id <= sizes.customers; ++id) {
        // Seventy percent of the customers are companies, and the rest are people who are their
        // own contacts.
        const bool company = random.percent(70);
        const Name name = company ? companyName(random, 25) : personName(random, 35);
        const Name contact = company ? Name{personName(random, name.arabic ? 90 : 20).display, name.slug, name.arabic} : name;
        const int person = addPerson(random, contact, company);
        // Fifteen percent of the customers get a separate ship-to person.
        const int shipTo = random.percent(15) ? addPerson(random, personName(random, name.arabic ? 90 : 20), false) : 0;
        Customer customer;
        const long long typeDraw = random.between(0, 99);
        // Sixty percent get price type 3, 25 percent type 2 and 15 percent type 1.
        customer.priceType = typeDraw < 60 ? 3 : typeDraw < 85 ? 2 : 1;
        const long long discountDraw = random.between(0, 99);
        customer.discountPercent = discountDraw < 70 ? 0 : discountDraw < 90 ? 5 : 10;
        customersBatch.row().num(id).text(name.display).num(person).num(random.pick(salesStaff))
            .date(firstDay - random.between(0, 5 * 365) + random.between(0, 365)).flag(random.percent(96));
        if (shipTo)
            customersBatch.num(shipTo);
        else
            customersBatch.null();
        customersBatch.num(reference.salesAccount).num(reference.salesRefundAccount).num(customer.priceType)
            .num(customer.discountPercent);
        if (random.percent(5))
            customersBatch.text(random.pick(notes));
        else
            customersBatch.null();
        customers.push_back(customer);
        // The weight is drawn after the customer's row is written, so moving this line would
        // change every customer's values after it.
        customerPick.add(popularity(random));
    }
}

void CompanyData::Builder::makeWarehousesAndYears()
{
    Random random = stream(StreamWarehouses);
    static const std::vector<const char *> names = {"North Depot", "South Depot", "East Branch", "West Branch",
                                                    "مخزن العبور", "Airport Store"};
    // Only warehouses from id 3 get rows here. Ids 1 and 2, which pickWarehouse favours, get none
    // from this builder.
    for (int id = 3; id <= sizes.warehouses; ++id) {
        const auto &city = random.pick(BenchNames::cities());
        const std::string name = size_t(id - 3) < names.size() ? names[size_t(id - 3)] : "Store " + std::to_string(id);
        warehouses.row().num(id).text(name).text(std::to_string(random.between(1, 99)) + " " + random.pick(BenchNames::streets()))
            .null().text(city.name).text(city.province).text(city.country)
            .text(std::string(city.phonePrefix) + " " + digits(random, 7)).null().flag(true).null();
    }
    // The fiscal years run from the year of the first purchases through the current year. Every
    // year but the last is closed.
    const int firstYear = QDate::fromJulianDay(openingDay).year();
    const int lastYear = QDate::fromJulianDay(todayDay).year();
    for (int year = firstYear; year <= lastYear; ++year)
        fiscalyear.row().num(year - firstYear + 1).date(QDate(year, 1, 1).toJulianDay())
            .date(QDate(year, 12, 31).toJulianDay()).flag(year < lastYear);
}

void CompanyData::Builder::makeJournal()
{
    Random random = stream(StreamJournal);
    const std::vector<long long> days = spreadDays(random, sizes.journalEntries, firstDay, todayDay);
    // Journal entries have no parents, so the links passed in are all -1, and each entry gets at
    // least two lines.
    std::vector<int> unlinked(days.size(), -1);
    const std::vector<int> counts = lineCounts(random, sizes.journalLines, 2, unlinked, {});
    // A template's account number that the reference does not know falls back to a random leaf
    // account.
    auto account = [&](const char *number) {
        const auto found = reference.accountByNumber.find(number);
        return found != reference.accountByNumber.end() ? found->second : random.pick(reference.leafAccounts);
    };
    long long lineId = 1;
    for (size_t e = 0; e < days.size(); ++e) {
        const int id = int(e) + 1;
        const BenchNames::JournalTemplate &kind = random.pick(BenchNames::journalTemplates());
        generaljournal.row().num(id).date(days[e]).text(kind.description);
        // Six entries in ten total 10000 to 500000 cents, three in ten up to 5000000 cents, and
        // one in ten up to 50000000 cents.
        const long long tier = random.between(0, 9);
        const long long total = tier < 6 ? random.between(10000, 500000)
                                : tier < 9 ? random.between(500000, 5000000)
                                           : random.between(5000000, 50000000);
        const int lines = counts[e];
        // Half the lines, rounded down, are debits and the rest are credits: five lines give two
        // debits and three credits. Both sides split the same total, so every entry balances.
        const int debitLines = std::max(1, lines / 2);
        const std::vector<long long> debits = split(random, total, debitLines);
        const std::vector<long long> credits = split(random, total, lines - debitLines);
        for (int l = 0; l < lines; ++l) {
            const bool debit = l < debitLines;
            const int side = debit ? l : l - debitLines;
            // The first line of each side uses the template's account, and any further lines use
            // random leaf accounts.
            const int accountId = side == 0 ? account(debit ? kind.debitAccountNo : kind.creditAccountNo)
                                            : random.pick(reference.leafAccounts);
            journalLines.row().num(lineId++).num(id).num(accountId)
                .money(debit ? debits[size_t(side)] : 0).money(debit ? 0 : credits[size_t(side)]);
            if (random.percent(20))
                journalLines.text("Ref. JV-" + std::to_string(id) + "/" + std::to_string(l + 1));
            else
                journalLines.null();
        }
    }
}

char CompanyData::Builder::paymentMethod(Random &random) const
{
    const long long draw = random.between(0, 99);
    // Sixty percent of draws give '0', 15 percent give '1' and 25 percent give '2'.
    return draw < 60 ? '0' : draw < 75 ? '1' : '2';
}

int CompanyData::Builder::pickWarehouse(Random &random) const
{
    const long long draw = random.between(0, 99);
    // Half the documents use warehouse 1, 30 percent use warehouse 2, and 20 percent one from 3
    // up. Fewer warehouses fold the later choices into warehouse 1 or 2.
    if (draw < 50 || sizes.warehouses < 2)
        return 1;
    if (draw < 80 || sizes.warehouses < 3)
        return 2;
    return int(random.between(3, sizes.warehouses));
}

int CompanyData::Builder::pickUnit(Random &random, const Item &item) const
{
    const long long draw = random.between(0, 99);
    const int wanted = draw < 75 ? 0 : draw < 95 ? 1 : 2;
    // A unit beyond the item's largest falls back to the largest.
    return std::min(wanted, int(item.units.size()) - 1);
}

long long CompanyData::Builder::salesQuantity(Random &random, int unit) const
{
    const long long r = random.between(0, 99);
    // Squaring skews the quantities low: the smallest unit goes from 1 to 12, since 99 * 99 * 12 /
    // 10000 = 11, and larger units go from 1 to 3.
    return 1 + r * r * (unit == 0 ? 12 : 3) / 10000;
}

void CompanyData::Builder::priceSalesLine(Line &line, int discountPercent) const
{
    const Item &item = items[size_t(line.item)];
    // Price types run from 1, hence the index of priceType - 1.
    line.base = item.units[size_t(line.unit)].price[line.priceType - 1];
    const long long gross = line.base * line.quantity;
    line.discount = percentOf(gross, discountPercent);
    // A discount of 5 percent on 2 units at 2850 gives a gross of 5700, a discount of 285, a tax
    // of 758 (14 percent of 5415) and a price of 6173.
    line.tax = item.taxable ? percentOf(gross - line.discount, 14) : 0;
    line.price = gross - line.discount + line.tax;
}

Line CompanyData::Builder::salesLine(Random &random, int priceType, int discountPercent) const
{
    Line line;
    // The item, the unit and the quantity are drawn in that order, so changing one draw shifts the
    // draws after it.
    line.item = itemPick.pick(random);
    line.unit = pickUnit(random, items[size_t(line.item)]);
    line.quantity = salesQuantity(random, line.unit);
    line.priceType = priceType;
    priceSalesLine(line, discountPercent);
    return line;
}

// No more than the warehouse holds leaves it.
Line CompanyData::Builder::takeFromStock(Line line, int discountPercent, int warehouse)
{
    // Services leave the stock as it is.
    if (items[size_t(line.item)].service)
        return line;
    const long long held = stock.level(line.item, line.unit, warehouse);
    // The quantity is cut to what is on hand only when something is on hand. With nothing on hand,
    // the full quantity is taken and the level goes below zero.
    if (line.quantity > held && held > 0) {
        line.quantity = held;
        // After a cut the line is priced again, so that its amounts match the smaller quantity.
        priceSalesLine(line, discountPercent);
    }
    stock.change(line.item, line.unit, warehouse, -line.quantity);
    return line;
}

// A line of goods that the warehouse holds: a popular item when it is there, else
// whatever is on its shelves, else a service. Only an empty warehouse in a company
// without services sells goods it does not have.
Line CompanyData::Builder::stockedSalesLine(Random &random, int priceType, int discountPercent, int warehouse)
{
    Line line;
    // Up to four popularity-weighted tries. Any positive level is accepted, and takeFromStock then
    // cuts the quantity to it.
    for (int attempt = 0; attempt < 4; ++attempt) {
        line = salesLine(random, priceType, discountPercent);
        if (items[size_t(line.item)].service)
            return line;
        if (stock.level(line.item, line.unit, warehouse) > 0)
            return takeFromStock(line, discountPercent, warehouse);
    }
    int item = 0;
    int unit = 0;
    // The fallback takes the unit from the stock that is held, then draws a fresh quantity for it.
    if (stock.pickHeld(random, warehouse, &item, &unit)) {
        line.item = item;
        line.unit = unit;
    } else if (!serviceItems.empty()) {
        line.item = random.pick(serviceItems);
        line.unit = 0;
    } else {
        // Only reached when the warehouse holds nothing and there are no services: the last try is
        // sold anyway.
        return takeFromStock(line, discountPercent, warehouse);
    }
    line.quantity = salesQuantity(random, line.unit);
    priceSalesLine(line, discountPercent);
    return takeFromStock(line, discountPercent, warehouse);
}

// The warehouse that holds the most of an order's lines in full, to deliver it from.
int CompanyData::Builder::bestWarehouse(const std::vector<Line> &lines) const
{
    // Only a strictly higher count replaces the best, so ties keep the lowest warehouse number.
    // Services count as available everywhere.
    int best = 1;
    int bestCount = -1;
    for (int warehouse = 1; warehouse <= sizes.warehouses; ++warehouse) {
        int count = 0;
        for (const Line &line : lines)
            count += items[size_t(line.item)].service || stock.level(line.item, line.unit, warehouse) >= line.quantity;
        if (count > bestCount) {
            best = warehouse;
            bestCount = count;
        }
    }
    return best;
}

Line CompanyData::Builder::purchaseLine(Random &random) const
{
    Line line;
    // Only stock items are bought, and the first item is always one, so this never draws from an
    // empty list.
    line.item = stockItems[size_t(stockItemPick.pick(random))];
    const Item &item = items[size_t(line.item)];
    line.unit = pickUnit(random, item);
    // A line orders 5 to 25 of the smallest unit or 3 to 10 of a larger one, scaled by
    // purchaseMultiplier.
    line.quantity = (line.unit == 0 ? random.between(5, 25) : random.between(3, 10)) * purchaseMultiplier;
    line.base = item.units[size_t(line.unit)].cost;
    const long long gross = line.base * line.quantity;
    // One line in ten gets a discount of 2 to 5 percent. The tax works as it does for sales lines.
    line.discount = random.percent(10) ? percentOf(gross, random.between(2, 5)) : 0;
    line.tax = item.taxable ? percentOf(gross - line.discount, 14) : 0;
    line.price = gross - line.discount + line.tax;
    return line;
}

long long CompanyData::Builder::freight(Random &random, int percent, long long maxUnits) const
{
    // The freight is a whole multiple of 100 cents, from 500 up to maxUnits * 100, charged in
    // percent cases out of a hundred.
    return random.percent(percent) ? random.between(5, maxUnits) * 100 : 0;
}

long long CompanyData::Builder::productionDay(Random &random, const Item &item, long long invoiceDay) const
{
    if (item.validityDays > 0)
        return invoiceDay - random.between(0, std::min(60, std::max(1, item.validityDays / 4)));
    return invoiceDay - random.between(0, 90);
}

long long CompanyData::Builder::subtotal(const std::vector<Line> &lines)
{
    long long sum = 0;
    for (const Line &line : lines)
        sum += line.price;
    return sum;
}

void CompanyData::Builder::writeSalesLines(InsertBatch &batch, long long &nextId, int documentId, const std::vector<Line> &lines)
{
    // nextId is advanced in place, so ids carry on across documents. makeRefund depends on this
    // numbering.
    for (const Line &line : lines) {
        const Item &item = items[size_t(line.item)];
        batch.row().num(nextId++).num(documentId).num(item.id).num(line.quantity)
            .num(item.units[size_t(line.unit)].uom).num(line.priceType).money(line.base).money(line.discount)
            .money(line.tax).money(line.price);
    }
}

void CompanyData::Builder::makeQuotesAndOrders()
{
    Random random = stream(StreamQuotes);
    const std::vector<long long> quoteDays = spreadDays(random, sizes.salesQuotes, firstDay, todayDay);
    std::vector<int> noParent(quoteDays.size(), -1);
    // Quotes have no parents, and each gets at least one line.
    const std::vector<int> quoteCounts = lineCounts(random, sizes.salesQuoteLines, 1, noParent, {});
    std::vector<std::vector<Line>> quoteLines(quoteDays.size());
    std::vector<int> quoteCustomer(quoteDays.size());
    std::vector<long long> quoteFreight(quoteDays.size());
    long long lineId = 1;
    for (size_t q = 0; q < quoteDays.size(); ++q) {
        const int id = int(q) + 1;
        // Customer indexes start at 0 and are written plus one as ids.
        const int customer = customerPick.pick(random);
        const Customer &terms = customers[size_t(customer)];
        for (int l = 0; l < quoteCounts[q]; ++l)
            quoteLines[q].push_back(salesLine(random, terms.priceType, terms.discountPercent));
        const long long sum = subtotal(quoteLines[q]);
        quoteCustomer[q] = customer;
        quoteFreight[q] = freight(random, 20, 60);
        // The ship date is 1 to 7 days after the quote and the expiry date 30 days after it.
        salesquote.row().num(id).text(numbered("SQ-", id, 6)).num(random.pick(salesStaff)).num(customer + 1)
            .date(quoteDays[q]).date(quoteDays[q] + random.between(1, 7)).date(quoteDays[q] + 30).money(sum)
            .money(quoteFreight[q]).money(sum + quoteFreight[q]);
        if (random.percent(10))
            salesquote.text(random.pick(BenchNames::documentComments()));
        else
            salesquote.null();
        writeSalesLines(salesquotedetails, lineId, id, quoteLines[q]);
    }

    // Switching to the orders' own stream keeps the order values apart from how many draws the
    // quotes used.
    random = stream(StreamOrders);
    orderDays = spreadDays(random, sizes.salesOrders, firstDay, todayDay);
    // Thirty percent of the quotes become an order 0 to 7 days later.
    std::vector<int> quoteOf = linkDocuments(random, quoteDays, orderDays, 30, 0, 7);
    // lineCounts can drop links from quoteOf, and the loop below follows the links that remain.
    const std::vector<int> orderCounts = lineCounts(random, sizes.salesOrderLines, 1, quoteOf, quoteCounts);
    orderLines.assign(orderDays.size(), {});
    orderCustomer.assign(orderDays.size(), 0);
    orderFreight.assign(orderDays.size(), 0);
    orderDeposit.assign(orderDays.size(), 0);
    lineId = 1;
    for (size_t o = 0; o < orderDays.size(); ++o) {
        const int id = int(o) + 1;
        const int quote = quoteOf[o];
        const int customer = quote >= 0 ? quoteCustomer[size_t(quote)] : customerPick.pick(random);
        const Customer &terms = customers[size_t(customer)];
        if (quote >= 0) {
            // A linked order copies the quote's lines, prices and freight as they are.
            orderLines[o] = quoteLines[size_t(quote)];
        } else {
            for (int l = 0; l < orderCounts[o]; ++l)
                orderLines[o].push_back(salesLine(random, terms.priceType, terms.discountPercent));
        }
        const long long sum = subtotal(orderLines[o]);
        orderCustomer[o] = customer;
        orderFreight[o] = quote >= 0 ? quoteFreight[size_t(quote)] : freight(random, 20, 60);
        const bool deposit = random.percent(35);
        // Thirty-five percent of the orders take a deposit of 10 to 30 percent of their total.
        orderDeposit[o] = deposit ? percentOf(sum + orderFreight[o], random.between(10, 30)) : 0;
        salesorder.row().num(id).text(numbered("SO-", id, 6));
        if (quote >= 0)
            salesorder.num(quote + 1);
        else
            salesorder.null();
        salesorder.num(random.pick(salesStaff)).num(customer + 1).date(orderDays[o])
            .date(orderDays[o] + random.between(1, 7)).money(sum).money(orderFreight[o]).money(sum + orderFreight[o])
            .text(std::string(1, deposit ? paymentMethod(random) : '0')).money(orderDeposit[o]);
        if (random.percent(10))
            salesorder.text(random.pick(BenchNames::documentComments()));
        else
            salesorder.null();
        writeSalesLines(salesorderdetails, lineId, id, orderLines[o]);
    }
}

void CompanyData::Builder::settle(Random &random, int invoiceId, long long day, long long owed, int settleAfterDays,
                     std::vector<Payment> &payments) const
{
    const long long age = todayDay - day;
    // Nothing is paid on invoices that are settled already or less than a week old.
    if (owed <= 0 || age < 7)
        return;
    long long paid = 0;
    // Invoices older than settleAfterDays are paid in full 92 percent of the time, and younger
    // ones half the time. Otherwise 30 percent of them get 20 to 70 percent paid.
    if (random.percent(age > settleAfterDays ? 92 : 50))
        paid = owed;
    else if (random.percent(30))
        paid = percentOf(owed, random.between(20, 70));
    if (paid <= 0)
        return;
    // Thirty percent of the payments are split in two, which needs at least two cents, since split
    // gives each part one.
    const int parts = paid >= 2 && random.percent(30) ? 2 : 1;
    const std::vector<long long> amounts = split(random, paid, parts);
    // Payments come from a week after the invoice up to 90 days after it or today, whichever is
    // earlier. The invoice is at least seven days old, so the range is never empty.
    const long long latest = std::min(todayDay, day + 90);
    std::vector<long long> dates;
    for (int p = 0; p < parts; ++p)
        dates.push_back(random.between(day + 7, latest));
    // Sorting the dates makes the first part the earlier one.
    std::sort(dates.begin(), dates.end());
    for (int p = 0; p < parts; ++p)
        payments.push_back(Payment{dates[size_t(p)], invoiceId, paymentMethod(random), amounts[size_t(p)],
                                   random.percent(40) ? random.pick(BenchNames::paymentComments()) : nullptr});
}


void CompanyData::Builder::writePurchaseLine(InsertBatch &batch, long long id, int documentId, const Line &line)
{
    const Item &item = items[size_t(line.item)];
    // Purchase detail rows have no price type column. The caller appends any further columns, such
    // as the production date.
    batch.row().num(id).num(documentId).num(item.id).num(line.quantity).num(item.units[size_t(line.unit)].uom)
        .money(line.base).money(line.discount).money(line.tax).money(line.price);
}

void CompanyData::Builder::makePurchaseOrders()
{
    Random random = stream(StreamPurchaseOrders);
    // Purchase orders start at openingDay, so that the first goods are bought before the first
    // sale.
    poDays = spreadDays(random, sizes.purchaseOrders, openingDay, todayDay);
    std::vector<int> noParent(poDays.size(), -1);
    const std::vector<int> counts = lineCounts(random, sizes.purchaseOrderLines, 1, noParent, {});
    poLines.assign(poDays.size(), {});
    poVendor.assign(poDays.size(), 0);
    poWarehouse.assign(poDays.size(), 0);
    poFreight.assign(poDays.size(), 0);
    long long lineId = 1;
    for (size_t o = 0; o < poDays.size(); ++o) {
        const int id = int(o) + 1;
        for (int l = 0; l < counts[o]; ++l)
            poLines[o].push_back(purchaseLine(random));
        const long long sum = subtotal(poLines[o]);
        // The vendor is the default vendor of the first line's item, and the other lines may have
        // different default vendors.
        poVendor[o] = itemVendor[size_t(poLines[o].front().item)];
        poWarehouse[o] = pickWarehouse(random);
        poFreight[o] = freight(random, 30, 200);
        // The ship date is 3 to 14 days after the order and the expiry date 30 days after it.
        purchaseorder.row().num(id).text(numbered("PO-", id, 6)).num(random.pick(purchasingStaff)).num(poVendor[o])
            .date(poDays[o]).num(poWarehouse[o]).date(poDays[o] + random.between(3, 14))
            .date(poDays[o] + 30).money(sum).money(poFreight[o]).money(sum + poFreight[o]);
        if (random.percent(10))
            purchaseorder.text(random.pick(BenchNames::documentComments()));
        else
            purchaseorder.null();
        for (const Line &line : poLines[o])
            writePurchaseLine(purchaseorderdetails, lineId++, id, line);
    }
}

void CompanyData::Builder::makeInvoices()
{
    Random salesRandom = stream(StreamInvoices);
    sales.days = spreadDays(salesRandom, sizes.salesInvoices, firstDay, todayDay);
    // A quarter of the orders become an invoice 0 to 10 days later.
    sales.parentOf = linkDocuments(salesRandom, orderDays, sales.days, 25, 0, 10);
    std::vector<int> orderCounts;
    for (const std::vector<Line> &lines : orderLines)
        orderCounts.push_back(int(lines.size()));
    sales.lineCounts = lineCounts(salesRandom, sizes.salesInvoiceLines, 1, sales.parentOf, orderCounts);
    // The refunded invoices come out sorted, so the cursor nextRefunded can meet them in order as
    // the invoices are made.
    sales.refunded = sample(salesRandom, int(sales.days.size()), sizes.salesRefunds);

    Random purchaseRandom = stream(StreamPurchaseInvoices);
    purchases.days = spreadDays(purchaseRandom, sizes.purchaseInvoices, openingDay, todayDay);
    // Half the purchase orders become invoices 3 to 20 days later.
    purchases.parentOf = linkDocuments(purchaseRandom, poDays, purchases.days, 50, 3, 20);
    std::vector<int> poCounts;
    for (const std::vector<Line> &lines : poLines)
        poCounts.push_back(int(lines.size()));
    purchases.lineCounts = lineCounts(purchaseRandom, sizes.purchaseInvoiceLines, 1, purchases.parentOf, poCounts);
    purchases.refunded = sample(purchaseRandom, int(purchases.days.size()), sizes.purchaseRefunds);

    // Both kinds of invoice in the order of their days, a day's deliveries on the shelves
    // before its sales, so that the stock the sales draw on is the stock bought before.
    stock.reset(int(items.size()), sizes.warehouses);
    size_t p = 0;
    size_t s = 0;
    // A merge by day, with purchases first on equal days. Each kind keeps its own stream, so the
    // purchase draws do not depend on the sales, while the sales depend on the stock that the
    // purchases leave.
    while (p < purchases.days.size() || s < sales.days.size()) {
        if (p < purchases.days.size() && (s == sales.days.size() || purchases.days[p] <= sales.days[s]))
            makePurchaseInvoice(purchaseRandom, p++);
        else
            makeSalesInvoice(salesRandom, s++);
    }
    // Refunds and payments are written only once every invoice exists, so that they can be
    // numbered in day order.
    writeRefunds(sales.refunds, salesrefund, salesrefunddetails, items);
    writePayments(sales.payments, salespayments);
    writeRefunds(purchases.refunds, purchaserefund, purchaserefunddetails, items);
    writePayments(purchases.payments, purchasepayments);
}

void CompanyData::Builder::makeSalesInvoice(Random &random, size_t index)
{
    const int id = int(index) + 1;
    const long long day = sales.days[index];
    const int order = sales.parentOf[index];
    // A linked invoice keeps its order's customer, and an unlinked one draws a customer by
    // popularity.
    const int customer = order >= 0 ? orderCustomer[size_t(order)] : customerPick.pick(random);
    const Customer &terms = customers[size_t(customer)];
    std::vector<Line> lines;
    int warehouse;
    if (order >= 0) {
        // The order's lines as far as the shelves allow; what is out of stock is replaced.
        warehouse = bestWarehouse(orderLines[size_t(order)]);
        for (const Line &ordered : orderLines[size_t(order)]) {
            // Services are copied, lines in stock are cut to what is held, and lines with nothing
            // on hand are replaced by stocked lines at the order's price type. The invoice keeps
            // the order's number of lines, whatever lineCounts gave.
            if (items[size_t(ordered.item)].service)
                lines.push_back(ordered);
            else if (stock.level(ordered.item, ordered.unit, warehouse) > 0)
                lines.push_back(takeFromStock(ordered, terms.discountPercent, warehouse));
            else
                lines.push_back(stockedSalesLine(random, ordered.priceType, terms.discountPercent, warehouse));
        }
    } else {
        // A sale is made where there are goods to sell.
        warehouse = pickWarehouse(random);
        // A warehouse with nothing on hand gives way to the one holding the most item and unit
        // pairs, with ties keeping the earlier choice.
        if (stock.heldCount(warehouse) == 0) {
            for (int other = 1; other <= sizes.warehouses; ++other) {
                if (stock.heldCount(other) > stock.heldCount(warehouse))
                    warehouse = other;
            }
        }
        // One unlinked invoice in ten uses a random price type instead of the customer's.
        const int priceType = random.percent(90) ? terms.priceType : int(random.between(1, 3));
        for (int l = 0; l < sales.lineCounts[index]; ++l)
            lines.push_back(stockedSalesLine(random, priceType, terms.discountPercent, warehouse));
    }
    const long long sum = subtotal(lines);
    const long long freightAmount = order >= 0 ? orderFreight[size_t(order)] : freight(random, 15, 50);
    const long long total = sum + freightAmount;
    // The order's deposit is subtracted, with a floor of zero, since lines cut to the stock can
    // bring the total below the deposit.
    const long long due = std::max(0LL, total - (order >= 0 ? orderDeposit[size_t(order)] : 0));
    const char method = paymentMethod(random);

    Refund *refund = nullptr;
    // The cursor works because invoices are made in increasing index order and refunded is sorted.
    if (sales.nextRefunded < sales.refunded.size() && sales.refunded[sales.nextRefunded] == int(index)) {
        ++sales.nextRefunded;
        // Sales refund lines carry no date, so their ExpireDate is NULL.
        sales.refunds.push_back(makeRefund(random, id, sales.nextLineId, day, todayDay, lines, [](int) { return 0LL; }));
        // The pointer into refunds is used only within this call, before anything else is added to
        // the vector.
        refund = &sales.refunds.back();
        refund->employee = random.pick(salesStaff);
        for (const Refund::RefundLine &returned : refund->lines) {
            if (!items[size_t(returned.line.item)].service)
                stock.change(returned.line.item, returned.line.unit, warehouse, returned.line.quantity);
        }
    }
    long long deposit = 0;
    const long long owed = payInvoice(random, due, 55, 15, refund, &deposit);
    if (refund)
        refund->method = refund->deposit > 0 ? method : '0';
    settle(random, id, day, owed, 60, sales.payments);

    salesinvoice.row().num(id).text(numbered("INV-", id, 6));
    if (order >= 0)
        salesinvoice.num(order + 1);
    else
        salesinvoice.null();
    salesinvoice.num(warehouse).num(random.pick(salesStaff)).num(customer + 1).date(day)
        .date(day + random.between(0, 3)).money(sum).money(freightAmount).money(total)
        .text(std::string(1, method)).money(deposit);
    if (random.percent(5))
        salesinvoice.text(random.pick(BenchNames::documentComments()));
    else
        salesinvoice.null();
    // Writing the lines advances nextLineId past this invoice, ready as the base for the next
    // refund's line ids.
    writeSalesLines(salesinvoicedetails, sales.nextLineId, id, lines);
}

void CompanyData::Builder::makePurchaseInvoice(Random &random, size_t index)
{
    const int id = int(index) + 1;
    const long long day = purchases.days[index];
    const int order = purchases.parentOf[index];
    std::vector<Line> lines;
    if (order >= 0) {
        // A linked invoice copies the purchase order's lines and ignores its own line count.
        lines = poLines[size_t(order)];
    } else {
        for (int l = 0; l < purchases.lineCounts[index]; ++l)
            lines.push_back(purchaseLine(random));
    }
    // Production dates are drawn before the vendor and warehouse draws, in line order, and the
    // refund later reads them by line index.
    std::vector<long long> produced;
    for (const Line &line : lines)
        produced.push_back(productionDay(random, items[size_t(line.item)], day));
    const int vendor = order >= 0 ? poVendor[size_t(order)] : itemVendor[size_t(lines.front().item)];
    const int warehouse = order >= 0 ? poWarehouse[size_t(order)] : pickWarehouse(random);
    // Goods are shelved as soon as the invoice is made, before any refund takes some of them back
    // out.
    for (const Line &line : lines)
        stock.change(line.item, line.unit, warehouse, line.quantity);
    const long long sum = subtotal(lines);
    const long long freightAmount = order >= 0 ? poFreight[size_t(order)] : freight(random, 30, 200);
    const long long total = sum + freightAmount;
    const char method = paymentMethod(random);

    Refund *refund = nullptr;
    if (purchases.nextRefunded < purchases.refunded.size() && purchases.refunded[purchases.nextRefunded] == int(index)) {
        ++purchases.nextRefunded;
        // The purchase refund window keeps the invoice line's production date with the line.
        auto producedOf = [&](int line) { return produced[size_t(line)]; };
        purchases.refunds.push_back(makeRefund(random, id, purchases.nextLineId, day, todayDay, lines, producedOf));
        refund = &purchases.refunds.back();
        refund->employee = random.pick(purchasingStaff);
        for (const Refund::RefundLine &returned : refund->lines)
            stock.change(returned.line.item, returned.line.unit, warehouse, -returned.line.quantity);
    }
    long long deposit = 0;
    // Purchases take no order deposit, so the whole total is due, paid in full 40 percent of the
    // time and in part 20 percent of the time.
    const long long owed = payInvoice(random, total, 40, 20, refund, &deposit);
    if (refund)
        refund->method = refund->deposit > 0 ? method : '0';
    settle(random, id, day, owed, 30, purchases.payments);

    purchaseinvoice.row().num(id).text(numbered("PI-", id, 6));
    if (order >= 0)
        purchaseinvoice.num(order + 1);
    else
        purchaseinvoice.null();
    // The ship date is the invoice day itself.
    purchaseinvoice.num(random.pick(purchasingStaff)).num(vendor).date(day).num(warehouse).date(day).money(sum)
        .money(freightAmount).money(total).text(std::string(1, method)).money(deposit);
    if (random.percent(5))
        purchaseinvoice.text(random.pick(BenchNames::documentComments()));
    else
        purchaseinvoice.null();
    for (size_t l = 0; l < lines.size(); ++l) {
        writePurchaseLine(purchaseinvoicedetails, purchases.nextLineId++, id, lines[l]);
        // This completes each row with its ProductionDate, the column that writePurchaseLine
        // leaves out.
        purchaseinvoicedetails.date(produced[l]);
    }
}

CompanyData::CompanyData(const BenchSizes &sizes, quint32 seed, const QDate &today, const CompanyReference &reference)
    : builder(std::make_unique<Builder>(sizes, seed, today, reference))
{
    // All the data is built during construction, so batches() and rowCount() always see finished
    // batches.
    builder->build();
}

CompanyData::~CompanyData() = default;

std::vector<const InsertBatch *> CompanyData::batches() const
{
    return builder->batches();
}

long long CompanyData::rowCount() const
{
    long long rows = 0;
    // The rows of every table are added up, in the order of batches().
    for (const InsertBatch *batch : batches())
        rows += batch->rows;
    return rows;
}
