#include "touchstone.h"

#include <charconv>

#include "touchstone_keywords.h"
#include "touchstone_rows.h"
#include "touchstone_syntax.h"

namespace rx57::vna::touchstone_detail {

namespace {

// The sections of a file in the order a version-2 file has them; a version-1
// file is header and network data without keywords.
enum class Section { Header, Information, NetworkData, NoiseData, Ended };

bool TakesNoArgument(Keyword keyword)
{
    return keyword == Keyword::BeginInformation || keyword == Keyword::EndInformation ||
           keyword == Keyword::NetworkData || keyword == Keyword::NoiseData || keyword == Keyword::End;
}

class TouchstoneReader {
public:
    explicit TouchstoneReader(PortsFromName portsByName) : portsByName_(portsByName) {}

    std::optional<TouchstoneError> Read(const TextLine& line)
    {
        if (line.text.front() == '[')
            return ReadKeyword(line);
        if (section_ == Section::Information || section_ == Section::NoiseData)
            return std::nullopt;
        if (line.text.front() == '#')
            return ReadOptionLine(line);
        return ReadNumbers(line);
    }

    bool Ended() const { return section_ == Section::Ended; }

    TouchstoneResult Finish()
    {
        if (!rows_)
            return Refused(Refusal(TouchstoneProblem::NoData, 0));
        if (std::optional<TouchstoneError> error = rows_->Finish())
            return Refused(*error);
        const std::vector<SweepPoint>& points = rows_->Points();
        const std::optional<TouchstoneError> countError =
            version2_ ? header_.CheckFrequencyCount(points.size()) : std::nullopt;
        if (countError)
            return Refused(*countError);
        if (points.empty())
            return Refused(Refusal(TouchstoneProblem::NoData, 0));
        if (points.size() < kFewestSweepPoints) {
            TouchstoneError error = Refusal(TouchstoneProblem::TooFewPoints, 0);
            error.expected = kFewestSweepPoints;
            error.found = points.size();
            return Refused(error);
        }
        TouchstoneResult result;
        result.sweep = TwoPortSweep{referenceOhm_, ports_ == 1, std::move(rows_->Points())};
        return result;
    }

    static TouchstoneResult Refused(TouchstoneError error)
    {
        TouchstoneResult result;
        result.error = std::move(error);
        return result;
    }

private:
    std::optional<TouchstoneError> ReadKeyword(const TextLine& line)
    {
        header_.EndReferences();
        KeywordLine read;
        // Inside the information section anything goes but its end.
        if (section_ == Section::Information) {
            if (!ReadKeywordLine(line, read) && read.keyword == Keyword::EndInformation)
                section_ = interrupted_;
            return std::nullopt;
        }
        if (std::optional<TouchstoneError> error = ReadKeywordLine(line, read))
            return error;
        const TouchstoneError misplaced = Refusal(TouchstoneProblem::Misplaced, line.number, line.text);
        // Data after the brackets of a keyword that takes none would be lost.
        if (TakesNoArgument(read.keyword) && !read.argument.empty())
            return Refusal(TouchstoneProblem::BadKeywordValue, line.number, line.text);
        if (!version2_) {
            // [Version] comes first: before it, a keyword is one a version-1
            // file does not have.
            if (read.keyword != Keyword::Version || rows_)
                return misplaced;
            version2_ = true;
            return CheckVersion(line, read);
        }
        switch (read.keyword) {
        case Keyword::Version:
        case Keyword::EndInformation:
            return misplaced;
        case Keyword::BeginInformation:
            interrupted_ = section_;
            section_ = Section::Information;
            return std::nullopt;
        case Keyword::NetworkData:
            return StartNetworkData(line);
        case Keyword::NoiseData:
            if (section_ != Section::NetworkData)
                return misplaced;
            section_ = Section::NoiseData;
            return rows_->Finish();
        case Keyword::End:
            section_ = Section::Ended;
            return std::nullopt;
        default:
            if (section_ != Section::Header)
                return misplaced;
            return header_.Read(line, read);
        }
    }

    std::optional<TouchstoneError> StartNetworkData(const TextLine& line)
    {
        if (section_ != Section::Header)
            return Refusal(TouchstoneProblem::Misplaced, line.number, line.text);
        RowLayout layout;
        if (std::optional<TouchstoneError> error = header_.Finish(line.number, layout, options_.referenceOhm))
            return error;
        StartRows(layout);
        section_ = Section::NetworkData;
        return std::nullopt;
    }

    std::optional<TouchstoneError> ReadOptionLine(const TextLine& line)
    {
        header_.EndReferences();
        // Only the first option line counts; one after the data has begun
        // would change what the rows above it meant.
        if (optionLineRead_)
            return std::nullopt;
        if (rows_)
            return Refusal(TouchstoneProblem::Misplaced, line.number, line.text);
        optionLineRead_ = true;
        return touchstone_detail::ReadOptionLine(line, options_);
    }

    std::optional<TouchstoneError> ReadNumbers(const TextLine& line)
    {
        if (version2_) {
            if (section_ == Section::Header)
                return header_.ReadNumbers(line);
            return rows_->Add(line);
        }
        if (!rows_) {
            if (portsByName_ == PortsFromName::Unknown)
                return Refusal(TouchstoneProblem::UnknownPortCount, 0);
            if (portsByName_ == PortsFromName::More)
                return Refusal(TouchstoneProblem::TooManyPorts, 0);
            RowLayout layout;
            layout.ports = portsByName_ == PortsFromName::One ? 1 : 2;
            layout.noiseMayFollow = layout.ports == 2;
            StartRows(layout);
        }
        return rows_->Add(line);
    }

    void StartRows(const RowLayout& layout)
    {
        ports_ = layout.ports;
        referenceOhm_ = options_.referenceOhm;
        rows_.emplace(options_, layout);
    }

    PortsFromName portsByName_;
    bool version2_ = false;
    bool optionLineRead_ = false;
    Section section_ = Section::Header;
    Section interrupted_ = Section::Header;  // by the information section
    Options options_;
    Version2Header header_;
    std::optional<SweepRows> rows_;
    std::size_t ports_ = 0;
    double referenceOhm_ = 50;
};

}  // namespace

}  // namespace rx57::vna::touchstone_detail

namespace rx57::vna {

PortsFromName PortsFromFileName(std::string_view fileName)
{
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos)
        return PortsFromName::Unknown;
    const std::string_view extension = fileName.substr(dot + 1);
    if (extension.size() < 3 || (extension.front() != 's' && extension.front() != 'S') ||
        (extension.back() != 'p' && extension.back() != 'P'))
        return PortsFromName::Unknown;
    const std::string_view digits = extension.substr(1, extension.size() - 2);
    std::size_t ports = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), ports);
    if (error == std::errc::result_out_of_range && end == digits.data() + digits.size())
        return PortsFromName::More;
    if (error != std::errc() || end != digits.data() + digits.size() || ports == 0)
        return PortsFromName::Unknown;
    return ports == 1 ? PortsFromName::One : ports == 2 ? PortsFromName::Two : PortsFromName::More;
}

TouchstoneResult ReadTouchstone(std::string_view bytes, PortsFromName portsByName)
{
    using touchstone_detail::TouchstoneReader;
    if (touchstone_detail::IsBlank(bytes))
        return TouchstoneReader::Refused(touchstone_detail::Refusal(TouchstoneProblem::Empty, 0));
    TouchstoneReader reader(portsByName);
    touchstone_detail::LineReader lines(bytes);
    touchstone_detail::TextLine line;
    while (!reader.Ended() && lines.Next(line))
        if (std::optional<TouchstoneError> error = reader.Read(line))
            return TouchstoneReader::Refused(*error);
    return reader.Finish();
}

}  // namespace rx57::vna
