<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>Quorvane</name>
    <message>
        <source>king</source>
        <translation>राजा</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>वज़ीर</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>हाथी</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>घोड़ा</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>ऊँट</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>प्यादा</translation>
    </message>
    <message>
        <source>This move puts the white king into checkmate!</source>
        <translation>यह चाल सफ़ेद राजा को शह और मात देती है!</translation>
    </message>
    <message>
        <source>This move puts the white king into check!</source>
        <translation>यह चाल सफ़ेद राजा को शह देती है!</translation>
    </message>
    <message>
        <source>This move puts the black king into checkmate!</source>
        <translation>यह चाल काले राजा को शह और मात देती है!</translation>
    </message>
    <message>
        <source>This move puts the black king into check!</source>
        <translation>यह चाल काले राजा को शह देती है!</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>शह</translation>
    </message>
    <message>
        <source>Invalid move</source>
        <translation>ग़लत चाल</translation>
    </message>
    <message>
        <source>The king may never move himself into check!</source>
        <translation>राजा ख़ुद कभी शह में नहीं जा सकता!</translation>
    </message>
    <message>
        <source>Special move</source>
        <translation>ख़ास चाल</translation>
    </message>
    <message>
        <source>This move starts the castling procedure!</source>
        <translation>इस चाल से कैसलिंग शुरू होती है!</translation>
    </message>
    <message>
        <source>This move would put the white king into check!</source>
        <translation>इस चाल के बाद सफ़ेद राजा शह में होगा!</translation>
    </message>
    <message>
        <source>This move would put the black king into check!</source>
        <translation>इस चाल के बाद काला राजा शह में होगा!</translation>
    </message>
    <message>
        <source>Promotion</source>
        <translation>प्रमोशन</translation>
    </message>
    <message>
        <source>A white pawn arriving at row 8 will be promoted!</source>
        <translation>पंक्ति 8 पर पहुँचने वाले सफ़ेद प्यादे का प्रमोशन होगा!</translation>
    </message>
    <message>
        <source>A black pawn arriving at row 1 will be promoted!</source>
        <translation>पंक्ति 1 पर पहुँचने वाले काले प्यादे का प्रमोशन होगा!</translation>
    </message>
    <message>
        <source>Showing kingside castling with white pieces and queenside castling with black pieces...</source>
        <translation>देखो: सफ़ेद की छोटी कैसलिंग और काले की लंबी कैसलिंग…</translation>
    </message>
    <message>
        <source>Showing queenside castling with white pieces and kingside castling with black pieces...</source>
        <translation>देखो: सफ़ेद की लंबी कैसलिंग और काले की छोटी कैसलिंग…</translation>
    </message>
    <message>
        <source>This move starts kingside castling</source>
        <translation>इस चाल से छोटी कैसलिंग शुरू होती है</translation>
    </message>
    <message>
        <source>This move starts queenside castling</source>
        <translation>इस चाल से लंबी कैसलिंग शुरू होती है</translation>
    </message>
    <message>
        <source>This move ends kingside castling</source>
        <translation>इस चाल से छोटी कैसलिंग पूरी होती है</translation>
    </message>
    <message>
        <source>This move ends queenside castling</source>
        <translation>इस चाल से लंबी कैसलिंग पूरी होती है</translation>
    </message>
    <message>
        <source>You must move the other rook for kingside castling</source>
        <translation>छोटी कैसलिंग के लिए तुम्हें दूसरा हाथी चलाना होगा</translation>
    </message>
    <message>
        <source>You must move the other rook for queenside castling</source>
        <translation>लंबी कैसलिंग के लिए तुम्हें दूसरा हाथी चलाना होगा</translation>
    </message>
    <message>
        <source>Castling starts with moving the king!</source>
        <translation>कैसलिंग में पहले राजा चलता है!</translation>
    </message>
    <message>
        <source>Castling</source>
        <translation>कैसलिंग</translation>
    </message>
    <message>
        <source>The king has already been moved!</source>
        <translation>राजा पहले ही चल चुका है!</translation>
    </message>
    <message>
        <source>&quot;Quorvane&quot; quick start.</source>
        <translation>“Quorvane” के साथ पहले क़दम।</translation>
    </message>
    <message>
        <source>Chess game help.</source>
        <translation>शतरंज के खेल की मदद।</translation>
    </message>
    <message>
        <source>&quot;Quorvane&quot; help.</source>
        <translation>“Quorvane” की मदद।</translation>
    </message>
    <message>
        <source>Interactive absolute beginners introduction to chess:<byte value="xd"/>
Learn how to set up the chess board and how to move the chess pieces.<byte value="xd"/>
<byte value="xd"/>
Version 1.0</source>
        <translation>बिल्कुल नए खिलाड़ियों के लिए शतरंज – ख़ुद करके देखो:<byte value="xd"/>
सीखो कि शतरंज का बोर्ड कैसे सजाते हैं और मोहरे कैसे चलते हैं।<byte value="xd"/>
<byte value="xd"/>
संस्करण 1.0</translation>
    </message>
    <message>
        <source>About &quot;Quorvane&quot;</source>
        <translation>“Quorvane” के बारे में</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally.</source>
        <translation>राजा किसी भी दिशा में सिर्फ़ एक खाना चलता है: आगे, पीछे, दाएँ-बाएँ और तिरछा।</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally. You may not jump over other pieces.</source>
        <translation>राजा किसी भी दिशा में सिर्फ़ एक खाना चलता है: आगे, पीछे, दाएँ-बाएँ और तिरछा। दूसरे मोहरों के ऊपर से कूदना मना है।</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally. You may not jump over other pieces. The king may never move himself into check.</source>
        <translation>राजा किसी भी दिशा में सिर्फ़ एक खाना चलता है: आगे, पीछे, दाएँ-बाएँ और तिरछा। दूसरे मोहरों के ऊपर से कूदना मना है। राजा ख़ुद कभी शह में नहीं जा सकता।</translation>
    </message>
    <message>
        <source>The queen can move as far as she wants in any one straight direction - forward, backward, sideways, or diagonally (in fact a combination of the rook and bishop moves).</source>
        <translation>वज़ीर किसी एक सीधी दिशा में जितनी दूर चाहे चल सकता है: आगे, पीछे, दाएँ-बाएँ या तिरछा। यानी वह हाथी और ऊँट दोनों की तरह चलता है।</translation>
    </message>
    <message>
        <source>The queen can move as far as she wants in any one straight direction - forward, backward, sideways, or diagonally (in fact a combination of the rook and bishop moves). You may not jump over other pieces.</source>
        <translation>वज़ीर किसी एक सीधी दिशा में जितनी दूर चाहे चल सकता है: आगे, पीछे, दाएँ-बाएँ या तिरछा। यानी वह हाथी और ऊँट दोनों की तरह चलता है। दूसरे मोहरों के ऊपर से कूदना मना है।</translation>
    </message>
    <message>
        <source>The rooks may move as far as they want, but only forward, backward, and to the sides.</source>
        <translation>हाथी जितनी दूर चाहें चल सकते हैं, पर सिर्फ़ आगे, पीछे और दाएँ-बाएँ।</translation>
    </message>
    <message>
        <source>The rooks may move as far as they want, but only forward, backward, and to the sides. You may not jump over other pieces.</source>
        <translation>हाथी जितनी दूर चाहें चल सकते हैं, पर सिर्फ़ आगे, पीछे और दाएँ-बाएँ। दूसरे मोहरों के ऊपर से कूदना मना है।</translation>
    </message>
    <message>
        <source>The knights move going two squares in one direction, and then one more move at a 90 degree angle, just like the shape of an “L” (being allowed to jump over other pieces).</source>
        <translation>घोड़े एक दिशा में दो खाने सीधे चलते हैं और फिर एक खाना बग़ल में, बिल्कुल “L” की शक्ल में। वे दूसरे मोहरों के ऊपर से कूद सकते हैं।</translation>
    </message>
    <message>
        <source>The bishops may move as far as they want, but only diagonally. This means: Each bishop starts on one color (light or dark) and must always stay on that color.</source>
        <translation>ऊँट जितनी दूर चाहें चल सकते हैं, पर सिर्फ़ तिरछे। इसलिए हर ऊँट जिस रंग (हल्के या गहरे) के खाने से शुरू करता है, हमेशा उसी रंग के खानों पर रहता है।</translation>
    </message>
    <message>
        <source>The bishops may move as far as they want, but only diagonally. This means: Each bishop starts on one color (light or dark) and must always stay on that color. You may not jump over other pieces.</source>
        <translation>ऊँट जितनी दूर चाहें चल सकते हैं, पर सिर्फ़ तिरछे। इसलिए हर ऊँट जिस रंग (हल्के या गहरे) के खाने से शुरू करता है, हमेशा उसी रंग के खानों पर रहता है। दूसरे मोहरों के ऊपर से कूदना मना है।</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares.</source>
        <translation>प्यादे एक बार में सिर्फ़ एक खाना आगे चलते हैं। सिर्फ़ अपनी सबसे पहली चाल में वे दो खाने आगे भी चल सकते हैं।</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares. You may not jump over other pieces.</source>
        <translation>प्यादे एक बार में सिर्फ़ एक खाना आगे चलते हैं। सिर्फ़ अपनी सबसे पहली चाल में वे दो खाने आगे भी चल सकते हैं। दूसरे मोहरों के ऊपर से कूदना मना है।</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares. You may not jump over other pieces. Pawns can only capture one square diagonally in front of them.</source>
        <translation>प्यादे एक बार में सिर्फ़ एक खाना आगे चलते हैं। सिर्फ़ अपनी सबसे पहली चाल में वे दो खाने आगे भी चल सकते हैं। दूसरे मोहरों के ऊपर से कूदना मना है। प्यादे सिर्फ़ तिरछे आगे वाले एक खाने पर ही मोहरा मारते हैं।</translation>
    </message>
    <message>
        <source>The 2nd/7th row is filled with pawns; the other pieces are placed on the 1st/8th row. The rooks go in the corners, then the knights next to them, followed by the bishops. The king is placed on the &quot;e&quot; column, the queen on the &quot;d&quot; column, with the rule saying that the queen always goes on her own matching color (white queen on white, black queen on black).</source>
        <translation>पंक्ति 2 और 7 पर प्यादे आते हैं, बाक़ी मोहरे पंक्ति 1 और 8 पर। हाथी कोनों में आते हैं, उनके बग़ल में घोड़े, फिर ऊँट। राजा “e” कॉलम पर आता है, वज़ीर “d” कॉलम पर। याद रखो: वज़ीर हमेशा अपने ही रंग के खाने पर खड़ा होता है (सफ़ेद वज़ीर हल्के खाने पर, काला वज़ीर गहरे खाने पर)।</translation>
    </message>
    <message>
        <source>Castling consists in moving the king two squares over to one side and then move the rook from that side&apos;s corner to right next to the king on the opposite side. For further details, please, see the Chess help text.</source>
        <translation>कैसलिंग में राजा दो खाने एक तरफ़ चलता है। फिर उसी तरफ़ के कोने वाला हाथी राजा की दूसरी तरफ़, ठीक उसके बग़ल में आता है। ज़्यादा जानकारी “शतरंज की मदद” में है।</translation>
    </message>
    <message>
        <source>General rule: You may not capture your own pieces.</source>
        <translation>आम नियम: अपने ही मोहरे मारना मना है।</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. Except with the knight, you may not jump over other pieces.</source>
        <translation>आम नियम: अपने ही मोहरे मारना मना है। घोड़े को छोड़कर कोई भी मोहरा दूसरे मोहरों के ऊपर से नहीं कूद सकता।</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. Except with the knight, you may not jump over other pieces. You cannot move a piece, if this sets your king into check.</source>
        <translation>आम नियम: अपने ही मोहरे मारना मना है। घोड़े को छोड़कर कोई भी मोहरा दूसरे मोहरों के ऊपर से नहीं कूद सकता। ऐसी चाल मना है जिसके बाद तुम्हारा राजा शह में हो।</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. You cannot move a piece, if this sets your king into check.</source>
        <translation>आम नियम: अपने ही मोहरे मारना मना है। ऐसी चाल मना है जिसके बाद तुम्हारा राजा शह में हो।</translation>
    </message>
    <message>
        <source>Chessboard setup.</source>
        <translation>बोर्ड सजाना।</translation>
    </message>
    <message>
        <source>Try to set up the pieces on the chess board.</source>
        <translation>मोहरों को शतरंज के बोर्ड पर सही जगह सजाओ।</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field on the board, where you intend to place it. If the position is invalid, the field will be shown in red.</source>
        <translation>किसी मोहरे पर क्लिक करो। जब उस पर नीला घेरा आ जाए, तो बोर्ड पर उस खाने पर क्लिक करो जहाँ उसे रखना है। अगर खाना ग़लत है, तो उस पर लाल घेरा आता है।</translation>
    </message>
    <message>
        <source>Chessboard setup hints.</source>
        <translation>बोर्ड सजाने के संकेत।</translation>
    </message>
    <message>
        <source>Chess pieces movements.</source>
        <translation>मोहरों की चाल।</translation>
    </message>
    <message>
        <source>Try to correctly move the chess pieces.</source>
        <translation>मोहरों को सही तरह चलाकर देखो।</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field on the board, where you want to place it. Then, click the field, where you intend to move it. Valid moves are shown in green, invalid ones in red. Click the piece on the board to remove it.</source>
        <translation>किसी मोहरे पर क्लिक करो। जब उस पर नीला घेरा आ जाए, तो बोर्ड पर उस खाने पर क्लिक करो जहाँ उसे रखना है। फिर उस खाने पर क्लिक करो जहाँ उसे चलाना है। सही चाल पर हरा घेरा आता है, ग़लत चाल पर लाल। मोहरे को हटाने के लिए बोर्ड पर उसी पर क्लिक करो।</translation>
    </message>
    <message>
        <source>Chess pieces move hints.</source>
        <translation>मोहरों की चाल के संकेत।</translation>
    </message>
    <message>
        <source>The &quot;castling&quot; procedure.</source>
        <translation>“कैसलिंग” की चाल।</translation>
    </message>
    <message>
        <source>Try kingside or queenside castling.</source>
        <translation>छोटी या लंबी कैसलिंग करके देखो।</translation>
    </message>
    <message>
        <source>Click the king and when it is highlighted (blue), click the field, where you intend to move it. Then do the same for one of the rooks. Valid moves are executed, invalid ones are shown in red. To restart, choose &quot;Castling&quot; in the &quot;Chess&quot; menu again. </source>
        <translation>राजा पर क्लिक करो। जब उस पर नीला घेरा आ जाए, तो उस खाने पर क्लिक करो जहाँ उसे चलाना है। फिर जिस तरफ़ राजा गया, उसी तरफ़ के हाथी के साथ भी यही करो। सही चालें सच में चली जाती हैं, ग़लत चालों पर लाल घेरा आता है। दोबारा शुरू करने के लिए “शतरंज” मेनू में फिर से “कैसलिंग” चुनो। </translation>
    </message>
    <message>
        <source>Castling hints.</source>
        <translation>कैसलिंग के संकेत।</translation>
    </message>
    <message>
        <source>Game opening moves.</source>
        <translation>खेल की शुरुआत की चालें।</translation>
    </message>
    <message>
        <source>Try the moves at the opening of the game. There are only 20 for each color!</source>
        <translation>बाज़ी की पहली चालें चलकर देखो। हर रंग के पास सिर्फ़ 20 चालें हैं!</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field, where you intend to move it. Valid moves are shown in green, invalid ones in red. To unselect the piece, click it again. </source>
        <translation>किसी मोहरे पर क्लिक करो। जब उस पर नीला घेरा आ जाए, तो उस खाने पर क्लिक करो जहाँ उसे चलाना है। सही चाल पर हरा घेरा आता है, ग़लत चाल पर लाल। मोहरे का चुनाव हटाने के लिए उस पर फिर से क्लिक करो। </translation>
    </message>
    <message>
        <source>Game position moves.</source>
        <translation>खेल की स्थिति में चालें।</translation>
    </message>
    <message>
        <source>Try the moves at a given position of the game.</source>
        <translation>खेल की किसी दी हुई स्थिति में चालें चलकर देखो।</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field, where you intend to move it. Valid moves are shown in green, valid moves with piece capture in yellow, invalid ones, including those, that would move/set the king into check, in red. To unselect the piece, click it again.</source>
        <translation>किसी मोहरे पर क्लिक करो। जब उस पर नीला घेरा आ जाए, तो उस खाने पर क्लिक करो जहाँ उसे चलाना है। सही चाल पर हरा घेरा आता है, मोहरा मारने वाली सही चाल पर पीला। ग़लत चाल पर लाल घेरा आता है, उस चाल पर भी जिसके बाद अपना राजा शह में हो। मोहरे का चुनाव हटाने के लिए उस पर फिर से क्लिक करो।</translation>
    </message>
    <message>
        <source>A white pawn can never be at row 1!</source>
        <translation>सफ़ेद प्यादा कभी पंक्ति 1 पर नहीं हो सकता!</translation>
    </message>
    <message>
        <source>A black pawn can never be at row 8!</source>
        <translation>काला प्यादा कभी पंक्ति 8 पर नहीं हो सकता!</translation>
    </message>
    <message>
        <source>A white pawn arrived at row 8 will be promoted!</source>
        <translation>पंक्ति 8 पर पहुँचे सफ़ेद प्यादे का प्रमोशन होगा!</translation>
    </message>
    <message>
        <source>A black pawn arrived at row 1 will be promoted!</source>
        <translation>पंक्ति 1 पर पहुँचे काले प्यादे का प्रमोशन होगा!</translation>
    </message>
    <message>
        <source>Invalid position</source>
        <translation>ग़लत खाना</translation>
    </message>
    <message>
        <source>%1: valid move</source>
        <translation>%1: सही चाल</translation>
    </message>
    <message>
        <source>%1: capture</source>
        <translation>%1: मारने वाली चाल</translation>
    </message>
    <message>
        <source>%1: invalid move</source>
        <translation>%1: ग़लत चाल</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>%1 चुना गया</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, चुना गया</translation>
    </message>
    <message>
        <source>%1, not selected</source>
        <translation>%1, चुनाव हटा</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 %2 पर</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 %2 से हटाया गया</translation>
    </message>
    <message numerus="yes">
        <source>%n targets: %1</source>
        <translation>
            <numerusform>%n लक्ष्य खाना: %1</numerusform>
            <numerusform>%n लक्ष्य खाने: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cursor on %1.</source>
        <translation>कर्सर: %1।</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>ख़ाली</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>ग़लत</translation>
    </message>
    <message>
        <source>target</source>
        <translation>लक्ष्य खाना</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>चुना गया</translation>
    </message>
    <message>
        <source>capture</source>
        <translation>मारने वाली चाल</translation>
    </message>
    <message>
        <source>valid move</source>
        <translation>सही चाल</translation>
    </message>
    <message>
        <source>target, invalid</source>
        <translation>लक्ष्य खाना, ग़लत</translation>
    </message>
    <message>
        <source>target, capture</source>
        <translation>लक्ष्य खाना, मारने वाली चाल</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>palette: %1</source>
        <translation>मोहरा-पट्टी: %1</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>सफ़ेद राजा</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>काला राजा</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>सफ़ेद वज़ीर</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>काला वज़ीर</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>सफ़ेद हाथी</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>काला हाथी</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>सफ़ेद घोड़ा</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>काला घोड़ा</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>सफ़ेद ऊँट</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>काला ऊँट</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>सफ़ेद प्यादा</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>काला प्यादा</translation>
    </message>
    <message>
        <source>&amp;Chess</source>
        <translation>शतरंज(&amp;C)</translation>
    </message>
    <message>
        <source>Chessboard &amp;setup</source>
        <translation>बोर्ड सजाना(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Piece movements</source>
        <translation>मोहरों की चाल(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Castling</source>
        <translation>कैसलिंग(&amp;C)</translation>
    </message>
    <message>
        <source>Game &amp;opening</source>
        <translation>खेल की शुरुआत(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Game position</source>
        <translation>खेल की स्थिति(&amp;G)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>प्रोग्राम बंद करो(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>विकल्प(&amp;O)</translation>
    </message>
    <message>
        <source>Choose your &amp;color</source>
        <translation>अपना रंग चुनो(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>सफ़ेद(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Black</source>
        <translation>काला(&amp;B)</translation>
    </message>
    <message>
        <source>Disable &amp;info messages</source>
        <translation>सूचना संदेश बंद(&amp;I)</translation>
    </message>
    <message>
        <source>Disable &amp;error messages</source>
        <translation>ग़लती संदेश बंद(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>मदद(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Quick start</source>
        <translation>पहले क़दम(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Chess help</source>
        <translation>शतरंज की मदद(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Program help</source>
        <translation>प्रोग्राम की मदद(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Quorvane के बारे में(&amp;A)</translation>
    </message>
    <message>
        <source>Pieces:</source>
        <translation>मोहरे:</translation>
    </message>
    <message>
        <source>Pawns</source>
        <translation>प्यादे</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>संकेत</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>दिखाओ</translation>
    </message>
    <message>
        <source>At board setup, all pieces must be on rows 1-2 resp. 7-8!</source>
        <translation>बोर्ड सजाते समय सारे मोहरे पंक्ति 1-2 या 7-8 पर होने चाहिए!</translation>
    </message>
    <message>
        <source>At board setup, all white pieces must be on rows 1-2!</source>
        <translation>बोर्ड सजाते समय सारे सफ़ेद मोहरे पंक्ति 1-2 पर होने चाहिए!</translation>
    </message>
    <message>
        <source>At board setup, all black pieces must be on rows 7-8!</source>
        <translation>बोर्ड सजाते समय सारे काले मोहरे पंक्ति 7-8 पर होने चाहिए!</translation>
    </message>
    <message>
        <source>Setup done</source>
        <translation>बोर्ड सज गया</translation>
    </message>
    <message>
        <source>You have successfully set up the white pieces!</source>
        <translation>शाबाश! सफ़ेद मोहरे सही जगह सज गए!</translation>
    </message>
    <message>
        <source>You have successfully set up the black pieces!</source>
        <translation>शाबाश! काले मोहरे सही जगह सज गए!</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>फ़ाइल “%1” नहीं खुल सकी।</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2.</source>
        <translation>फ़ाइल “%1” नहीं खुल सकी: %2।</translation>
    </message>
    <message>
        <source>An unexpected error ended the last action.</source>
        <translation>अचानक हुई एक गड़बड़ी ने पिछला काम बीच में रोक दिया।</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करो</translation>
    </message>
    <message>
        <source>it is too large for a help text (%1 bytes; at most %2 bytes)</source>
        <translation>यह मदद के पाठ के लिए बहुत बड़ी है (%1 बाइट; ज़्यादा से ज़्यादा %2 बाइट)</translation>
    </message>
    <message>
        <source> Opening I</source>
        <translation> शुरुआत I</translation>
    </message>
    <message>
        <source> Opening II</source>
        <translation> शुरुआत II</translation>
    </message>
    <message>
        <source> Endgame I</source>
        <translation> अंतिम खेल I</translation>
    </message>
    <message>
        <source> Endgame II</source>
        <translation> अंतिम खेल II</translation>
    </message>
    <message>
        <source> Middle game I</source>
        <translation> मध्य खेल I</translation>
    </message>
    <message>
        <source> Middle game II</source>
        <translation> मध्य खेल II</translation>
    </message>
    <message>
        <source>Quorvane: Game position</source>
        <translation>Quorvane: खेल की स्थिति</translation>
    </message>
    <message>
        <source>Select sample game position:</source>
        <translation>खेल की एक उदाहरण स्थिति चुनो:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>चुनो</translation>
    </message>
</context>
</TS>
