/*
 * Holds whole exchange files as raw string literals, for tests that load files written by other
 * programs rather than files this program saved. Each constant is a complete XML document in one
 * format: EN 13508-2 in the Dutch standard's form, DWA-M 149-2 in DWA-M 150 groups, ISYBAU 2006 or
 * DanDas. In each, the pipe inspection sits among things beside it, such as manhole groups,
 * geometry, master data, films, attributes and fields outside the program's mapping. The constants
 * share no state and depend on nothing else; a test hands the one for its format to a loader. As
 * inline constexpr arrays in a header, each has one definition across every test file that
 * includes it, and the raw strings keep quotes, line breaks and non-ASCII letters exactly as
 * written.
 */
#pragma once

// Files of the exchange formats as other programs write them, authored from the formats' public
// descriptions and code lists: the elements and attributes this program does not map, further
// objects and manhole groups around the one pipe inspection.
namespace ForeignFiles {

// EN 13508-2 as the Dutch sewer data standard's files write it: pipe groups "ZB_A" with
// coordinates, extra header fields and the video file in each observation; a manhole inspection
// "ZB_C" without observations.
inline constexpr char kRibx[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<DATA xmlns:gml="http://www.opengis.net/gml" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation="http://www.ribx.nl ribx.xsd">
  <ZA>
    <A1>ribx</A1>
    <A2>de</A2>
    <A3>;</A3>
    <A4>utf-8</A4>
    <A6>2010</A6>
  </ZA>
  <ZB_A>
    <AAA>H-0815</AAA>
    <AAB>S10</AAB>
    <AAD>S10</AAD>
    <AAE><gml:Point srsDimension="2"><gml:pos>155000.12 463000.45</gml:pos></gml:Point></AAE>
    <AAF>S11</AAF>
    <AAG><gml:Point srsDimension="2"><gml:pos>155040.00 463010.00</gml:pos></gml:Point></AAG>
    <AAI>Hauptstraße</AAI>
    <AAJ>Musterstadt</AAJ>
    <AAK>A</AAK>
    <AAM>Gemeinde</AAM>
    <ABA>GWSW 1.3</ABA>
    <ABC>A</ABC>
    <ABF>2024-03-05</ABF>
    <ABG>08:15</ABG>
    <ABH>J. de Vries</ABH>
    <ABK>video1.mpg</ABK>
    <ABP>A</ABP>
    <ACA>A</ACA>
    <ACB>300</ACB>
    <ACD>AA</ACD>
    <ACG>1975</ACG>
    <ACH>2.10</ACH>
    <ACK>A</ACK>
    <AXA>1</AXA>
    <AXB>12.5</AXB>
    <AXH>opmerking</AXH>
    <ZC>
      <A>BCD</A>
      <B>A</B>
      <D>S10</D>
      <I>0.00</I>
      <N>video1.mpg|00:00:05</N>
    </ZC>
    <ZC>
      <A>BAB</A>
      <B>B</B>
      <C>A</C>
      <D>1.5</D>
      <F>Riss</F>
      <G>3</G>
      <H>9</H>
      <I>12.30</I>
      <J>A1</J>
      <K>A</K>
      <M>foto1.jpg</M>
      <N>video1.mpg|00:03:12</N>
    </ZC>
    <ZC>
      <A>BBA</A>
      <B>A</B>
      <D>5</D>
      <I>20.00</I>
      <J>B1</J>
      <N>video1.mpg|00:05:40</N>
    </ZC>
    <ZC>
      <A>BCE</A>
      <B>A</B>
      <D>S11</D>
      <I>40.00</I>
      <N>video1.mpg|00:09:00</N>
    </ZC>
  </ZB_A>
  <ZB_C>
    <CAA>S11</CAA>
    <CAB><gml:Point><gml:pos>155040.00 463010.00</gml:pos></gml:Point></CAB>
    <CBF>2024-03-05</CBF>
  </ZB_C>
</DATA>
)";

// DWA-M 149-2 in the record groups of the DWA-M 150 exchange file: a geometry object, the pipe
// section with fields this program does not map, its inspection, and a manhole group with an
// inspection and observations of its own.
inline constexpr char kDwa[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<DATA xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <FD>
    <FD001>04-2010</FD001>
    <FD002>B</FD002>
  </FD>
  <GO>
    <GO001>S10</GO001>
    <GO002>K</GO002>
    <GP>
      <GP001>S10</GP001>
      <GP003>3450012.100</GP003>
      <GP004>5430044.200</GP004>
    </GP>
  </GO>
  <HG>
    <HG001>H10</HG001>
    <HG002>alt-10</HG002>
    <HG003>S10</HG003>
    <HG004>S11</HG004>
    <HG101>1234</HG101>
    <HG102>Lindenstraße</HG102>
    <HG104>Nordstadt</HG104>
    <HG204>101.250</HG204>
    <HG301>K</HG301>
    <HG302>R</HG302>
    <HG304>STZ</HG304>
    <HG305>DN</HG305>
    <HG306>300</HG306>
    <HG310>40.00</HG310>
    <HI>
      <HI001>Stadt</HI001>
      <HI002>P-17</HI002>
      <HI003>1</HI003>
      <HI004>A</HI004>
      <HI005>DWAM149-2:2013</HI005>
      <HI101>I</HI101>
      <HI102>A</HI102>
      <HI104>2024-11-05</HI104>
      <HI105>08:15:00</HI105>
      <HI106>1</HI106>
      <HI107>J</HI107>
      <HI109>N</HI109>
      <HI111>Rohrblick GmbH</HI111>
      <HI112>J. Groß</HI112>
      <HI113>Bauleitung Nord</HI113>
      <HI115>HDD-7</HI115>
      <HI116>h10.mpg</HI116>
      <HZ>
        <HZ001>0.0</HZ001>
        <HZ002>BCD</HZ002>
        <HZ014>XP</HZ014>
        <HZ008>000005</HZ008>
      </HZ>
      <HZ>
        <HZ001>12.37</HZ001>
        <HZ002>BAB</HZ002>
        <HZ014>B</HZ014>
        <HZ015>A</HZ015>
        <HZ003>2.00</HZ003>
        <HZ005>A1</HZ005>
        <HZ006>2</HZ006>
        <HZ007>4</HZ007>
        <HZ008>0:03:12</HZ008>
        <HZ009>img_000312_1.jpg</HZ009>
        <HZ010>Langtext</HZ010>
        <HZ201>A</HZ201>
        <HZ208>3</HZ208>
        <HZ999>Riss</HZ999>
      </HZ>
      <HZ>
        <HZ001>20.0</HZ001>
        <HZ002>BBA</HZ002>
        <HZ014>A</HZ014>
        <HZ005>B1</HZ005>
        <HZ008>000540</HZ008>
      </HZ>
      <HZ>
        <HZ001>40.0</HZ001>
        <HZ002>BCE</HZ002>
        <HZ014>XP</HZ014>
        <HZ008>000900</HZ008>
      </HZ>
    </HI>
  </HG>
  <KG>
    <KG001>S11</KG001>
    <KG102>Lindenstraße</KG102>
    <KI>
      <KI001>Stadt</KI001>
      <KI004>A</KI004>
      <KZ>
        <KZ001>0.50</KZ001>
        <KZ002>DAB</KZ002>
      </KZ>
    </KI>
  </KG>
</DATA>
)";

// ISYBAU 2006: master data of further objects (a manhole), the pipe's inspection and its film.
inline constexpr char kIsybau[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Identifikation xmlns="http://www.ofd-hannover.la/Identifikation" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <Version>2006-10</Version>
  <Admindaten>
    <Liegenschaft>
      <Liegenschaftsnummer>4711</Liegenschaftsnummer>
      <Liegenschaftsbezeichnung>Kaserne Nord</Liegenschaftsbezeichnung>
    </Liegenschaft>
    <Verwaltung>
      <Zustaendigkeit>4</Zustaendigkeit>
    </Verwaltung>
  </Admindaten>
  <Datenkollektive>
    <Datenstatus>1</Datenstatus>
    <Erstellungsdatum>2024-11-20</Erstellungsdatum>
    <Kennungen>
      <Kollektiv>
        <Kennung>STA01</Kennung>
        <Kollektivart>1</Kollektivart>
      </Kollektiv>
      <Kollektiv>
        <Kennung>ZUS01</Kennung>
        <Kollektivart>2</Kollektivart>
      </Kollektiv>
    </Kennungen>
    <Stammdatenkollektiv>
      <Kennung>STA01</Kennung>
      <AbwassertechnischeAnlage>
        <Objektbezeichnung>S10</Objektbezeichnung>
        <Objektart>2</Objektart>
        <Baujahr>1975</Baujahr>
        <Lage>
          <Strassenname>Lindenstraße</Strassenname>
        </Lage>
        <Knoten>
          <KnotenTyp>0</KnotenTyp>
          <Schacht>
            <Schachttiefe>2.45</Schachttiefe>
          </Schacht>
        </Knoten>
      </AbwassertechnischeAnlage>
    </Stammdatenkollektiv>
    <Zustandsdatenkollektiv>
      <Kennung>ZUS01</Kennung>
      <InspizierteAbwassertechnischeAnlage>
        <Objektbezeichnung>10001</Objektbezeichnung>
        <Anlagentyp>1</Anlagentyp>
        <Lage>
          <Strassenname>Lindenstraße</Strassenname>
          <Ortsteilname>Nordstadt</Ortsteilname>
        </Lage>
        <OptischeInspektion>
          <Auftragskennung>240017</Auftragskennung>
          <Inspektionsdatum>2024-11-05</Inspektionsdatum>
          <NameUntersucher>J. Groß</NameUntersucher>
          <Uhrzeit>08:15:00</Uhrzeit>
          <Wetter>1</Wetter>
          <Reinigung>true</Reinigung>
          <Wasserhaltung>0</Wasserhaltung>
          <Videoablagereferenz>HDD-7</Videoablagereferenz>
          <Rohrleitung>
            <Rohrleitungstyp>1</Rohrleitungstyp>
            <Inspektionsrichtung>O</Inspektionsrichtung>
            <BezugspunktLage>1</BezugspunktLage>
            <Inspektionslaenge>42.30</Inspektionslaenge>
            <ArtVideoreferenz>1</ArtVideoreferenz>
            <RGrunddaten>
              <KnotenZulauf>S10</KnotenZulauf>
              <KnotenZulaufTyp>0</KnotenZulaufTyp>
              <KnotenAblauf>S11</KnotenAblauf>
              <KnotenAblaufTyp>0</KnotenAblaufTyp>
              <Profilhoehe>300</Profilhoehe>
              <Profilbreite>0</Profilbreite>
              <Profilart>0</Profilart>
              <Material>STZ</Material>
              <Kanalart>KS</Kanalart>
            </RGrunddaten>
            <Inspektionsdaten>
              <RZustand>
                <Station>0.00</Station>
                <Timecode>00000412</Timecode>
                <InspektionsKode>BCD</InspektionsKode>
                <Charakterisierung1>XP</Charakterisierung1>
              </RZustand>
              <RZustand>
                <Station>12.37</Station>
                <Frame>4800</Frame>
                <InspektionsKode>BAB</InspektionsKode>
                <Charakterisierung1>B</Charakterisierung1>
                <Charakterisierung2>B</Charakterisierung2>
                <Quantifizierung1Numerisch>2</Quantifizierung1Numerisch>
                <PositionVon>2</PositionVon>
                <PositionBis>4</PositionBis>
                <Fotodatei>10001_0001.jpg</Fotodatei>
                <FotoSpeichermedium>WDT</FotoSpeichermedium>
                <Fotonummer>1</Fotonummer>
                <Kommentar>Riss</Kommentar>
                <Klassifizierung>
                  <Dichtheit>
                    <SKDvAuto>2</SKDvAuto>
                  </Dichtheit>
                  <Betriebssicherheit>
                    <SKBvAuto>1</SKBvAuto>
                    <SKBvManu>3</SKBvManu>
                  </Betriebssicherheit>
                </Klassifizierung>
              </RZustand>
              <RZustand>
                <Station>42.30</Station>
                <Frame>13600</Frame>
                <InspektionsKode>BCE</InspektionsKode>
                <Charakterisierung1>XP</Charakterisierung1>
                <Kommentar>Ende</Kommentar>
              </RZustand>
            </Inspektionsdaten>
          </Rohrleitung>
        </OptischeInspektion>
      </InspizierteAbwassertechnischeAnlage>
      <Filme>
        <Film>
          <Filmname>10001.mpg</Filmname>
          <Frame><fps>25</fps><Start>0</Start><Ende>13625</Ende></Frame>
          <FilmObjekte><FilmObjekt><Objektbezeichnung>10001</Objektbezeichnung><Typ>1</Typ></FilmObjekt></FilmObjekte>
        </Film>
      </Filme>
    </Zustandsdatenkollektiv>
  </Datenkollektive>
</Identifikation>
)";

// DanDas with a group this program does not read.
inline constexpr char kDanDas[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<DATA>
  <DZA>
    <A2>da</A2>
    <A5>Leverandør</A5>
  </DZA>
  <DZB>
    <AAA>Ledning 17</AAA>
    <AAB>B1201</AAB>
    <AAC>B</AAC>
    <AAD>B1202</AAD>
    <AAE>C</AAE>
    <AAF>Ølstykke</AAF>
    <AAG>Søndergade</AAG>
    <AAH>B</AAH>
    <AAI>Forsyning Øst</AAI>
    <AAJ>B</AAJ>
    <AAK>300.00</AAK>
    <AAL>450.00</AAL>
    <AAM>2024-05-21</AAM>
    <AAN>Rutine</AAN>
    <AAO>B</AAO>
    <AAP>A</AAP>
    <AAQ>Søren Åberg</AAQ>
    <AAR>C</AAR>
    <AAS>17</AAS>
    <AAT>DVD</AAT>
    <AAU>B</AAU>
    <AAV>A</AAV>
    <AAW>A</AAW>
  </DZB>
  <DZC>
    <A>RB</A>
    <B>000130</B>
    <C>4.25</C>
    <D>0.00</D>
    <F>L</F>
    <E>2</E>
    <G>Revne i top</G>
    <H>img_000130_1.jpg</H>
  </DZC>
  <DZC>
    <A>OB</A>
    <B>000310</B>
    <C>12.50</C>
    <D>10.00</D>
    <E>1</E>
  </DZC>
  <DZC>
    <A>SL</A>
    <B>000700</B>
    <C>30.00</C>
    <D>0.00</D>
  </DZC>
</DATA>
)";

// A pipe inspection as the Dutch sewer data standard writes it, with a manhole inspection and
// a second manhole record behind it.
inline constexpr char kPipeAndManholes[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<DATA xmlns:gml="http://www.opengis.net/gml" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation="http://www.ribx.nl ribx.xsd">
  <ZA>
    <A1>ribx</A1>
    <A2>de</A2>
  </ZA>
  <ZB_C>
    <CAA>S10</CAA>
    <CAB><gml:Point srsDimension="2"><gml:pos>155000.12 463000.45</gml:pos></gml:Point></CAB>
    <CBF>2024-03-05</CBF>
  </ZB_C>
  <ZB_A>
    <AAA>H-0815</AAA>
    <AAD>S10</AAD>
    <AAE><gml:Point srsDimension="2"><gml:pos>155000.12 463000.45</gml:pos></gml:Point></AAE>
    <AAF>S11</AAF>
    <AAI>Hauptstraße</AAI>
    <ABA>GWSW 1.3</ABA>
    <ABF>2024-03-05</ABF>
    <ACB>300</ACB>
    <ACG>1975</ACG>
    <AXA>1</AXA>
    <AXH>opmerking</AXH>
    <ZC>
      <A>BAB</A>
      <B>B</B>
      <C>A</C>
      <D>0</D>
      <I>12.30</I>
      <N>video1.mpg|00:03:12</N>
      <O>extra</O>
    </ZC>
    <ZC>
      <A>BBA</A>
      <B>A</B>
      <I>20.00</I>
      <N>video1.mpg|00:05:40</N>
    </ZC>
  </ZB_A>
  <ZB_C>
    <CAA>S11</CAA>
    <CBF>2024-03-05</CBF>
  </ZB_C>
</DATA>
)";

// The DWA-M 149-2 layout of kDwa, cut down and with an attribute on the HG element. There is no
// geometry object, and the HG group holds only its name, start and end node and HG204. Its one HI
// inspection has HI104, HI113 and a single HZ observation at 12.3 with code BAB, HZ014 B and a
// long text in HZ010. A KG manhole group S11 follows, whose KI inspection holds a KZ observation
// of its own. Each HZ and KI is written on one line, so its elements follow each other with no
// whitespace between them.
inline constexpr char kDwaWithManhole[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<DATA>
  <FD><FD001>04-2010</FD001><FD002>B</FD002></FD>
  <HG herkunft="Netz">
    <HG001>H10</HG001>
    <HG003>S10</HG003>
    <HG004>S11</HG004>
    <HG204>101.250</HG204>
    <HI>
      <HI104>2024-11-05</HI104>
      <HI113>Bauleitung Nord</HI113>
      <HZ><HZ001>12.3</HZ001><HZ002>BAB</HZ002><HZ014>B</HZ014><HZ010>Langtext</HZ010></HZ>
    </HI>
  </HG>
  <KG>
    <KG001>S11</KG001>
    <KI><KI001>Stadt</KI001><KZ><KZ001>0.50</KZ001><KZ002>DAB</KZ002></KZ></KI>
  </KG>
</DATA>
)";

// A smaller ISYBAU 2006 file without a Kennungen list, admin data or film. Its master-data
// collective describes object S10 with Objektart 2, a build year and a Knoten of type 0 with a
// Schachttiefe. Its condition collective has no Kennung element; the inspected pipe 10001 there
// carries its own Baujahr and RGrunddaten with Profilart 1, height 600 and width 400, where
// kIsybau has Profilart 0 and width 0. The one RZustand, at station 12.37, has code BAB, a comment
// and only an SKDvAuto value under Klassifizierung. The root declares no xsi namespace.
inline constexpr char kIsybauWithMasterData[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Identifikation xmlns="http://www.ofd-hannover.la/Identifikation">
  <Version>2006-10</Version>
  <Datenkollektive>
    <Erstellungsdatum>2024-11-20</Erstellungsdatum>
    <Stammdatenkollektiv>
      <Kennung>STA01</Kennung>
      <AbwassertechnischeAnlage>
        <Objektbezeichnung>S10</Objektbezeichnung>
        <Objektart>2</Objektart>
        <Baujahr>1975</Baujahr>
        <Knoten><KnotenTyp>0</KnotenTyp><Schacht><Schachttiefe>2.45</Schachttiefe></Schacht></Knoten>
      </AbwassertechnischeAnlage>
    </Stammdatenkollektiv>
    <Zustandsdatenkollektiv>
      <InspizierteAbwassertechnischeAnlage>
        <Objektbezeichnung>10001</Objektbezeichnung>
        <Anlagentyp>1</Anlagentyp>
        <Baujahr>1975</Baujahr>
        <OptischeInspektion>
          <Auftragskennung>240017</Auftragskennung>
          <Wetter>1</Wetter>
          <Rohrleitung>
            <Rohrleitungstyp>1</Rohrleitungstyp>
            <RGrunddaten>
              <KnotenZulauf>S10</KnotenZulauf>
              <KnotenAblauf>S11</KnotenAblauf>
              <Profilart>1</Profilart>
              <Profilhoehe>600</Profilhoehe>
              <Profilbreite>400</Profilbreite>
            </RGrunddaten>
            <Inspektionsdaten>
              <RZustand>
                <Station>12.37</Station>
                <InspektionsKode>BAB</InspektionsKode>
                <Kommentar>Riss</Kommentar>
                <Klassifizierung><Dichtheit><SKDvAuto>2</SKDvAuto></Dichtheit></Klassifizierung>
              </RZustand>
            </Inspektionsdaten>
          </Rohrleitung>
        </OptischeInspektion>
      </InspizierteAbwassertechnischeAnlage>
    </Zustandsdatenkollektiv>
  </Datenkollektive>
</Identifikation>
)";

// A DanDas file whose elements carry attributes: version on DATA, kilde on DZB and nr on DZC. Its
// DZB holds a field AAX besides the few fields kept from kDanDas. Its one DZC observation, RB at
// 4.25, has an element Z after its text and no B, D or H element. The file ends with a DZD group
// that holds B1202 in BA1.
inline constexpr char kDanDasWithUnknown[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<DATA version="2">
  <DZA><A2>da</A2><A5>Leverandør</A5></DZA>
  <DZB kilde="GIS">
    <AAA>Ledning 17</AAA>
    <AAG>Søndergade</AAG>
    <AAM>2024-05-21</AAM>
    <AAX>ukendt</AAX>
  </DZB>
  <DZC nr="1"><A>RB</A><C>4.25</C><G>Revne</G><Z>ekstra</Z></DZC>
  <DZD><BA1>B1202</BA1></DZD>
</DATA>
)";

} // namespace ForeignFiles
