// The wire format of a search: what is asked, and the pages of titles, stories and characters that come back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/data/Row.h"
#include "app/data/master/MCharaDao.h"
#include "app/data/master/MGstoryDao.h"
#include "app/data/master/MTitleDao.h"

class SearchResultDto {
public:
    enum class Category { all = 0, title = 1, gstory = 2, chara = 3 };
    enum class SortType { hit = 0, view_count = 1, review = 2, release_date = 3 };
    enum class OrderType { desc = 0, asc = 1 };

    static constexpr char key_category[] = "category", key_sort_type[] = "sort_type", key_order_type[] = "order_type",
                          key_limit_min[] = "limit_min", key_limit_max[] = "limit_max", key_tags[] = "tags",
                          key_free_words[] = "free_words";

    /// A list of search words. A record copied whole owns its copy; `Share` makes two records hold one list.
    class Words {
    public:
        using List = std::vector<std::string>;
        using value_type = std::string;
        using iterator = List::const_iterator;
        using const_iterator = List::const_iterator;

        Words() = default;
        Words(const Words& other) : list_(std::make_shared<List>(*other.list_)) {}
        Words& operator=(const Words& other) {
            if (list_ != other.list_) list_ = std::make_shared<List>(*other.list_);
            return *this;
        }
        void Share(const Words& other) { list_ = other.list_; }

        operator const List&() const { return *list_; }
        const_iterator begin() const { return list_->begin(); }
        const_iterator end() const { return list_->end(); }
        bool empty() const { return list_->empty(); }
        size_t size() const { return list_->size(); }
        void clear() { list_->clear(); }
        void push_back(std::string word) { list_->push_back(std::move(word)); }
        friend bool operator==(const Words& words, const List& list) { return *words.list_ == list; }

    private:
        std::shared_ptr<List> list_ = std::make_shared<List>();
    };

    /// One search: its words, its category and order, and the page wanted.
    class Send {
    public:
        Send() = default;
        explicit Send(const std::string& search_words) { SetWords(search_words); }
        Send(const std::string& search_words, Category category, SortType sort, OrderType order)
            : category(category), sort_type(sort), order_type(order) {
            SetWords(search_words);
        }

        /// Words that begin with "#" are tags, the others free words; each is kept once, in the order written.
        void SetWords(const std::string& search_words);
        /// The tags, then the free words, joined by single blanks.
        std::string org_search_words() const;
        Json ToDic() const;
        /// The numbers, and `from`'s two word lists shared, so that words set later on `from` reach `to`.
        static void Copy(Send& to, const Send& from);

        Category category = Category::all;
        SortType sort_type = SortType::hit;
        OrderType order_type = OrderType::desc;
        int limit_min = 0;
        int limit_max = 0;
        Words tags;
        Words free_words;
    };

    /// One result row. Every key is optional; a missing one leaves its field as it was.
    struct Base {
        virtual ~Base() = default;
        virtual void ToObj(const Json& dic);

        float rating_avg = 0;
        int total_rating_count = 0;
        Category category = Category::all;
        std::string release_date;
        std::string name;
        std::string caption;
    };
    struct Title : Base {
        void ToObj(const Json& dic) override;
        int m_title_id = 0;
        Row<MTitleDto> Dto;
    };
    struct Gstory : Base {
        void ToObj(const Json& dic) override;
        int m_gstory_id = 0;
        Row<MGstoryDto> Dto;
    };
    struct Chara : Base {
        void ToObj(const Json& dic) override;
        int m_chara_id = 0;
        int m_gstory_id = 0;
        Row<MCharaDto> Dto;
    };

    struct ListBase {
        static constexpr char key_sort_type[] = "sort_type", key_order_type[] = "order_type", key_list[] = "list";
        virtual ~ListBase() = default;
        /// A sort or an order outside its enumeration is taken from `request`.
        virtual void ToObj(const Json& dic, const Send& request);

        int limit_min = 0;
        int limit_max = 0;
        SortType sort_type = SortType::hit;
        OrderType order_type = OrderType::desc;

    protected:
        virtual void ClearRows() = 0;
        virtual void AddRow(const Json& dic) = 0;
    };
    template <class RowType>
    struct ListOf : ListBase {
        std::vector<std::shared_ptr<RowType>> list;

    protected:
        void ClearRows() override { list.clear(); }
        void AddRow(const Json& dic) override {
            auto row = std::make_shared<RowType>();
            row->ToObj(dic);
            list.push_back(std::move(row));
        }
    };
    using TitleList = ListOf<Title>;
    using GStoryList = ListOf<Gstory>;
    using CharaList = ListOf<Chara>;

    struct Response {
        static constexpr char key_title_list[] = "title_list", key_gstory_list[] = "gstory_list",
                              key_chara_list[] = "chara_list";
        /// A list whose key is absent keeps what it holds.
        void ToObj(const Json& dic, const Send& request);
        void Clear();

        TitleList title_list;
        GStoryList gstory_list;
        CharaList chara_list;
    };

    Send m_Send;
    Response m_Response;
};
