<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Card</name>
    <message>
        <source>%1, reversed</source>
        <translation>%1, umgekehrt</translation>
    </message>
</context>
<context>
    <name>CardDesc</name>
    <message>
        <source>This is the beginning of a new life.  Something that has run its course is ending, and the space it leaves is where your next chapter grows.  Let go of a habit, a job or a bond that no longer feeds you. The change may feel abrupt, yet it clears the ground for renewal in health and in love.</source>
        <translation>Dies ist der Beginn eines neuen Lebens.  Was sich überlebt hat, geht zu Ende, und in dem Raum, den es hinterlässt, wächst dein nächstes Kapitel.  Lass eine Gewohnheit, eine Arbeit oder eine Bindung los, die dich nicht mehr nährt. Der Wandel mag jäh wirken, doch er bereitet den Boden für Erneuerung in Gesundheit und Liebe.</translation>
    </message>
    <message>
        <source>A season of quiet reflection is called for. Step back from the noise of other people&apos;s opinions and listen to your own counsel. Answers about your work or a relationship will come from solitude rather than from debate. A wise mentor may also appear to light a lantern on your path.</source>
        <translation>Eine Zeit stiller Besinnung ist gefragt. Tritt vom Lärm fremder Meinungen zurück und höre auf deinen eigenen Rat. Antworten zu deiner Arbeit oder einer Beziehung kommen aus der Stille, nicht aus dem Streitgespräch. Vielleicht erscheint auch ein weiser Mentor, der dir den Weg erhellt.</translation>
    </message>
    <message>
        <source>A call you cannot ignore is sounding. Past efforts are being weighed, and you are asked to rise, forgive yourself and make a decisive choice. An old matter at work may be settled in your favour. Reconciliation with someone you had given up on is possible now.</source>
        <translation>Ein Ruf ertönt, den du nicht überhören kannst. Frühere Mühen werden gewogen, und du bist aufgefordert, dich zu erheben, dir zu vergeben und klar zu entscheiden. Eine alte Sache im Beruf kann zu deinen Gunsten ausgehen. Versöhnung mit jemandem, den du aufgegeben hattest, ist jetzt möglich.</translation>
    </message>
    <message>
        <source>Fairness and truth govern the day. Contracts, legal questions and money matters resolve according to what is deserved, so be honest in every detail. Weigh both sides before you decide. What you sow now returns to you in kind, and a balanced routine will serve your health.</source>
        <translation>Fairness und Wahrheit bestimmen den Tag. Verträge, Rechtsfragen und Geldangelegenheiten lösen sich so, wie es verdient ist, also sei in jeder Einzelheit ehrlich. Wäge beide Seiten ab, bevor du entscheidest. Was du jetzt säst, kehrt zu dir zurück, und ein ausgewogener Alltag tut deiner Gesundheit gut.</translation>
    </message>
    <message>
        <source>Your power today lies in patience rather than force.  A gentle word will tame a situation that anger would only inflame.  Trust your inner courage to face a demanding colleague or a health worry. Compassion, for others and for yourself, turns a wild moment into a loyal ally.</source>
        <translation>Deine Kraft liegt heute in Geduld statt in Gewalt.  Ein sanftes Wort zähmt eine Lage, die Zorn nur anfachen würde.  Vertraue deinem inneren Mut, um einem fordernden Kollegen oder einer Gesundheitssorge zu begegnen. Mitgefühl mit anderen und dir selbst macht aus einem wilden Moment einen treuen Verbündeten.</translation>
    </message>
    <message>
        <source>Moderation is the medicine you need. Blend opposing views at work into a middle way that everyone can accept. Avoid excess in food, drink and spending. Healing comes slowly but surely, and a relationship benefits from calm patience rather than grand gestures.</source>
        <translation>Maß ist die Medizin, die du brauchst. Verbinde gegensätzliche Ansichten im Beruf zu einem Mittelweg, den alle annehmen können. Meide Übermaß bei Essen, Trinken und Ausgaben. Heilung kommt langsam, aber sicher, und eine Beziehung gewinnt mehr durch ruhige Geduld als durch große Gesten.</translation>
    </message>
    <message>
        <source>This signifies the beginning of a new journey. Step forward with an open heart and a light pack, trusting that the road will teach you what you need. A fresh job, a move or a sudden romance may appear. Be spontaneous, but glance down now and then so you do not walk off a cliff.</source>
        <translation>Dies steht für den Beginn einer neuen Reise. Geh mit offenem Herzen und leichtem Gepäck los und vertraue darauf, dass der Weg dich lehrt, was du brauchst. Eine neue Arbeit, ein Umzug oder eine plötzliche Liebe kann auftauchen. Sei spontan, aber schau ab und zu nach unten, damit du nicht über eine Klippe gehst.</translation>
    </message>
    <message>
        <source>Victory comes through willpower and focus.  Hold the reins firmly and steer conflicting impulses in one direction.  A project at work moves ahead quickly if you stay disciplined. Travel is favoured. In matters of the heart, decide what you want and drive toward it with confidence.</source>
        <translation>Der Sieg kommt durch Willenskraft und Fokus.  Halte die Zügel fest und lenke widerstreitende Impulse in eine Richtung.  Ein Projekt im Beruf kommt schnell voran, wenn du diszipliniert bleibst. Reisen sind begünstigt. In Herzensdingen entscheide, was du willst, und steuere voller Zuversicht darauf zu.</translation>
    </message>
    <message>
        <source>Look closely at what binds you. An unhealthy attachment, a debt or a craving may be holding more power than it deserves. The chains are looser than they seem, and you can lift them off. Be wary of a tempting deal that sounds too good, and of a partner who seeks control.</source>
        <translation>Sieh genau hin, was dich bindet. Eine ungesunde Abhängigkeit, Schulden oder ein Verlangen haben vielleicht mehr Macht als verdient. Die Ketten sind lockerer, als sie scheinen, und du kannst sie abstreifen. Hüte dich vor einem verlockenden Angebot, das zu gut klingt, und vor einem Partner, der Kontrolle sucht.</translation>
    </message>
    <message>
        <source>Structure and steady leadership are needed. Set clear rules, make a plan and keep to it. A father figure or an employer may offer firm support. Your finances improve through order and discipline. In love, protect what you have while leaving room for tenderness.</source>
        <translation>Struktur und beständige Führung sind gefragt. Setze klare Regeln, mach einen Plan und halte dich daran. Eine Vaterfigur oder ein Arbeitgeber bietet vielleicht festen Rückhalt. Deine Finanzen bessern sich durch Ordnung und Disziplin. In der Liebe schütze, was du hast, und lass Raum für Zärtlichkeit.</translation>
    </message>
    <message>
        <source>Abundance surrounds you. This is a fertile time for creative work, for growing a family or a garden, and for enjoying the comforts of home. Treat your body kindly and rest in nature. Money flows more easily when you share generously. Love feels warm and sensual.</source>
        <translation>Fülle umgibt dich. Jetzt ist eine fruchtbare Zeit für kreatives Schaffen, für Familie und Garten und für die Behaglichkeit des Zuhauses. Sei gut zu deinem Körper und ruh dich in der Natur aus. Geld fließt leichter, wenn du großzügig teilst. Die Liebe fühlt sich warm und sinnlich an.</translation>
    </message>
    <message>
        <source>Pause and let go of the need to push. Seeing the situation from a completely different angle reveals what hurrying never could.  A delay at work or in a relationship is not a loss but a chance to surrender old assumptions.  Sacrifice a little now and gain insight worth far more.</source>
        <translation>Halte inne und lass den Drang los, etwas zu erzwingen. Ein ganz anderer Blickwinkel zeigt dir, was Eile nie zeigen könnte.  Eine Verzögerung im Beruf oder in einer Beziehung ist kein Verlust, sondern eine Chance, alte Annahmen aufzugeben.  Opfere jetzt ein wenig und gewinne Einsicht, die weit mehr wert ist.</translation>
    </message>
    <message>
        <source>Seek advice from a teacher, an institution or an elder whose experience you trust. Tradition and shared values guide you today. Conventional paths in work and finance are safer now than bold experiments. A commitment such as a marriage or a formal agreement may be on the horizon.</source>
        <translation>Hol dir Rat bei einem Lehrer, einer Institution oder einem älteren Menschen, dessen Erfahrung du vertraust. Tradition und gemeinsame Werte leiten dich heute. Bewährte Wege in Beruf und Finanzen sind jetzt sicherer als kühne Experimente. Eine Bindung wie eine Ehe oder ein förmlicher Vertrag zeichnet sich vielleicht ab.</translation>
    </message>
    <message>
        <source>Intuition speaks louder than logic now. Keep your plans to yourself for a while and listen to dreams and quiet hunches. Hidden information is about to surface. Do not force a decision about money or romance until the veil lifts; what you sense beneath the surface is likely true.</source>
        <translation>Die Intuition spricht jetzt lauter als die Logik. Behalte deine Pläne eine Weile für dich und achte auf Träume und leise Ahnungen. Verborgenes kommt bald ans Licht. Erzwinge keine Entscheidung über Geld oder Liebe, bevor der Schleier sich hebt; was du unter der Oberfläche spürst, ist wahrscheinlich wahr.</translation>
    </message>
    <message>
        <source>A meaningful union and an important choice stand before you. Romance or a close partnership at work is blessed with harmony and deep attraction.  Choose in line with your values, not convenience.  When heart and mind agree, the bond you form will last.</source>
        <translation>Eine bedeutsame Verbindung und eine wichtige Wahl liegen vor dir. Eine Liebe oder eine enge Partnerschaft im Beruf ist von Harmonie und tiefer Anziehung gesegnet.  Wähle nach deinen Werten, nicht nach Bequemlichkeit.  Wenn Herz und Verstand übereinstimmen, hält die Bindung, die du eingehst.</translation>
    </message>
    <message>
        <source>You have every tool you need to make things happen. Skill, concentration and will can turn an idea into reality today. Start that project, pitch that plan or ask for the raise. Communication flows. Just be sure your intentions are honest, for this power works both ways.</source>
        <translation>Du hast alle Werkzeuge, die du brauchst, um etwas zu bewirken. Geschick, Konzentration und Wille machen heute aus einer Idee Wirklichkeit. Beginne das Projekt, stell den Plan vor oder bitte um mehr Gehalt. Die Verständigung fließt. Achte nur auf ehrliche Absichten, denn diese Kraft wirkt in beide Richtungen.</translation>
    </message>
    <message>
        <source>Not everything is as it appears. Fears and illusions can distort your view, so check the facts before signing or trusting. Your dreams carry messages worth noting. Move slowly through this fog; clarity returns, and with it the confidence to walk your path again.</source>
        <translation>Nicht alles ist, wie es scheint. Ängste und Trugbilder können deinen Blick verzerren, also prüfe die Fakten, bevor du unterschreibst oder vertraust. Achte auf die Botschaften deiner Träume. Geh langsam durch diesen Nebel; die Klarheit kehrt zurück und mit ihr die Zuversicht für deinen Weg.</translation>
    </message>
    <message>
        <source>Hope returns after a difficult stretch. Healing, inspiration and quiet faith in the future are with you. Your health recovers, and a generous spirit brings help from unexpected places. Keep your wish clear in your mind and pour your energy into it. The universe is listening.</source>
        <translation>Nach einer schweren Zeit kehrt die Hoffnung zurück. Heilung, Inspiration und stilles Vertrauen in die Zukunft begleiten dich. Deine Gesundheit erholt sich, und ein großzügiges Herz bringt Hilfe von unerwarteter Seite. Halte deinen Wunsch klar vor Augen und gib ihm deine Kraft. Das Universum hört zu.</translation>
    </message>
    <message>
        <source>Joy and vitality shine on you. Projects flourish, recognition arrives and your energy is high. It is a wonderful day for children, play and celebrating with friends.  Relationships feel warm and honest.  Let yourself be seen; your optimism is contagious.</source>
        <translation>Freude und Lebenskraft strahlen auf dich. Projekte gedeihen, Anerkennung kommt und deine Energie ist hoch. Ein wunderbarer Tag für Kinder, Spiel und Feiern mit Freunden.  Beziehungen fühlen sich warm und ehrlich an.  Zeig dich; deine Zuversicht steckt an.</translation>
    </message>
    <message>
        <source>Sudden upheaval shakes a structure built on weak foundations. A revelation, a quarrel or an unexpected change at work may arrive like lightning. Do not cling to what is already falling. Once the dust settles, you will see the truth clearly and build something sturdier in its place.</source>
        <translation>Ein plötzlicher Umbruch erschüttert ein Gebäude auf schwachem Fundament. Eine Enthüllung, ein Streit oder eine unerwartete Änderung im Beruf kann wie ein Blitz kommen. Klammere dich nicht an das, was schon fällt. Wenn sich der Staub legt, siehst du die Wahrheit klar und baust an seiner Stelle etwas Festeres.</translation>
    </message>
    <message>
        <source>A cycle reaches its fulfilling completion. Goals are achieved, a course is finished and you can enjoy a well-earned sense of wholeness. Travel abroad or wider recognition is possible. Celebrate, then prepare for the next stage, because every ending here opens a larger door.</source>
        <translation>Ein Zyklus findet seinen erfüllten Abschluss. Ziele sind erreicht, ein Weg ist vollendet, und du darfst ein wohlverdientes Gefühl der Ganzheit genießen. Eine Reise ins Ausland oder größere Anerkennung ist möglich. Feiere, dann bereite dich auf die nächste Etappe vor, denn jedes Ende öffnet hier eine größere Tür.</translation>
    </message>
    <message>
        <source>The wheel is turning, and luck is moving your way. Fate brings a change of circumstances you did not plan.  Seize the opportunity when it appears, for cycles rise and fall.  Money and career can take a sudden upward swing. Remember that nothing stays the same for long.</source>
        <translation>Das Rad dreht sich, und das Glück kommt auf dich zu. Das Schicksal bringt eine Wendung, die du nicht geplant hast.  Ergreife die Gelegenheit, wenn sie kommt, denn alles steigt und fällt im Kreislauf.  Geld und Karriere können plötzlich einen Aufschwung nehmen. Denk daran, dass nichts lange gleich bleibt.</translation>
    </message>
    <message>
        <source>A partnership founded on mutual attraction and respect is forming. This could be a romance, a reconciliation or a business alliance between equals. Open your heart and meet the other person halfway. A simple toast may seal a lasting bond.</source>
        <translation>Eine Partnerschaft aus gegenseitiger Anziehung und Achtung entsteht: eine Liebe, eine Versöhnung oder ein Geschäftsbündnis unter Gleichen. Öffne dein Herz und komm dem anderen auf halbem Weg entgegen. Ein schlichter Trinkspruch kann eine dauerhafte Bindung besiegeln.</translation>
    </message>
    <message>
        <source>You are stuck between two options and have been avoiding the choice. Blindfolding yourself will not make the dilemma disappear. Gather the facts and consult your heart as well as your head. A stalemate with a colleague or partner ends once you decide.</source>
        <translation>Du steckst zwischen zwei Möglichkeiten fest und weichst der Wahl aus. Dir die Augen zu verbinden, lässt das Dilemma nicht verschwinden. Sammle die Fakten und befrage Herz und Kopf. Ein Patt mit einem Kollegen oder Partner endet, sobald du dich entscheidest.</translation>
    </message>
    <message>
        <source>The world lies before you and you hold it in your hand. Consider expanding your business, studying abroad or taking a bold step beyond your comfort zone.  Progress depends on choosing a direction.  Your ambition is ready to travel.</source>
        <translation>Die Welt liegt vor dir, und du hältst sie in der Hand. Erwäge, dein Geschäft zu erweitern, im Ausland zu studieren oder mutig deine Komfortzone zu verlassen.  Fortschritt hängt davon ab, eine Richtung zu wählen.  Dein Ehrgeiz ist reisebereit.</translation>
    </message>
    <message>
        <source>Friendship brings happiness. A gathering, a wedding or a reunion with close companions lifts your spirits. Share good news freely and accept invitations. Creative collaboration thrives, and your social circle may introduce you to a helpful contact or a new romance.</source>
        <translation>Freundschaft macht glücklich. Ein Treffen, eine Hochzeit oder ein Wiedersehen mit engen Gefährten hebt deine Stimmung. Teile gute Nachrichten und nimm Einladungen an. Kreative Zusammenarbeit blüht, und dein Freundeskreis führt dich vielleicht zu einem hilfreichen Kontakt oder einer neuen Liebe.</translation>
    </message>
    <message>
        <source>Your expertise is noticed by people who matter. Collaboration on a project produces results beyond what you could achieve alone, so listen to the input of others. Careful planning now lays a solid foundation for future income.</source>
        <translation>Dein Können fällt Menschen auf, die zählen. Zusammenarbeit an einem Projekt bringt mehr, als du allein erreichen könntest, also hör auf die Beiträge anderer. Sorgfältige Planung legt jetzt ein festes Fundament für künftiges Einkommen.</translation>
    </message>
    <message>
        <source>Heartache or a painful truth may cut deep today. A disappointment in love, a harsh word or grief demands acknowledgment. Do not hide from the pain; let tears clear the air.  Honest words heal faster than silence.  Sorrow passes, and understanding grows from it.</source>
        <translation>Kummer oder eine bittere Wahrheit kann heute tief treffen. Liebeskummer, ein hartes Wort oder Trauer will gesehen werden. Versteck dich nicht vor dem Schmerz; Tränen klären die Luft.  Ehrliche Worte heilen schneller als Schweigen.  Der Kummer vergeht, und Verständnis wächst daraus.</translation>
    </message>
    <message>
        <source>Your ships are coming in. Efforts you made earlier begin to show results, and expansion into new territory looks promising. Look beyond your horizon and prepare for trade, travel or foreign contacts. Foresight will reward you generously.</source>
        <translation>Deine Schiffe laufen ein. Frühere Mühen zeigen erste Früchte, und der Schritt in neues Gebiet sieht vielversprechend aus. Schau über deinen Horizont und bereite dich auf Handel, Reisen oder Kontakte im Ausland vor. Weitblick wird reich belohnt.</translation>
    </message>
    <message>
        <source>Apathy can make you miss what is being offered. You may be brooding over what you lack while a new chance waits within reach. Take time to meditate, then look up. Do not refuse a gift or an invitation out of boredom.</source>
        <translation>Aus Lustlosigkeit übersiehst du vielleicht, was dir geboten wird. Womöglich grübelst du über das, was fehlt, während eine neue Chance greifbar ist. Meditiere, dann blick auf. Lehne aus Langeweile kein Geschenk und keine Einladung ab.</translation>
    </message>
    <message>
        <source>You are holding tightly to money, possessions or control. Saving is wise, but clutching too hard blocks new opportunities and closeness with others.  Ask whether security has turned into fear.  Loosen your grip a little, and spend on what truly nourishes you.</source>
        <translation>Du hältst Geld, Besitz oder Kontrolle fest umklammert. Sparen ist klug, doch zu festes Klammern versperrt neue Chancen und Nähe zu anderen.  Frag dich, ob Sicherheit zu Angst geworden ist.  Lockere deinen Griff ein wenig und gib Geld für das aus, was dich wirklich nährt.</translation>
    </message>
    <message>
        <source>Rest and recovery are essential now. Withdraw from conflict, sleep well and give your mind a chance to recharge. A short retreat restores your strength. Decisions can wait until you are calm.</source>
        <translation>Ruhe und Erholung sind jetzt wichtig. Zieh dich aus Konflikten zurück, schlaf gut und gib deinem Geist Zeit, Kraft zu tanken. Ein kurzer Rückzug stärkt dich. Entscheidungen können warten, bis du ruhig bist.</translation>
    </message>
    <message>
        <source>A milestone such as an engagement, a housewarming or the completion of a project brings joy to family and friends. Stability at home gives you a firm base.  Enjoy the festivities; you have earned them.</source>
        <translation>Ein Meilenstein wie eine Verlobung, eine Einweihung oder ein vollendetes Projekt bringt Familie und Freunden Freude. Beständigkeit zu Hause gibt dir festen Halt.  Genieße die Feste; du hast sie dir verdient.</translation>
    </message>
    <message>
        <source>Regret may cloud your vision. You are focusing on what has spilled while two full cups still stand behind you. Allow yourself to mourn, then turn around. Forgiveness, of yourself or someone else, opens the bridge back toward happiness.</source>
        <translation>Reue kann deinen Blick trüben. Du schaust auf das Verschüttete, während hinter dir noch zwei volle Kelche stehen. Erlaube dir zu trauern, dann dreh dich um. Vergebung, dir selbst oder einem anderen, öffnet die Brücke zurück zum Glück.</translation>
    </message>
    <message>
        <source>Hard times, financial worry or feelings of isolation may test you. Do not be too proud to ask for help, for the light in the window is closer than you think. Watch your health in cold weather. A friend turns hardship into endurance.</source>
        <translation>Harte Zeiten, Geldsorgen oder Einsamkeit können dich prüfen. Sei nicht zu stolz, um Hilfe zu bitten, denn das Licht im Fenster ist näher, als du denkst. Achte bei Kälte auf deine Gesundheit. Ein Freund macht aus Not Ausdauer.</translation>
    </message>
    <message>
        <source>A conflict may leave winners who feel like losers. Ask whether this battle is worth what it costs you in trust and goodwill. Avoid gossip and underhanded tactics at work. Sometimes walking away is the stronger move.  Choose your fights wisely today.</source>
        <translation>Ein Streit kann Sieger hinterlassen, die sich wie Verlierer fühlen. Frag dich, ob dieser Kampf das Vertrauen und Wohlwollen wert ist, das er kostet. Meide Klatsch und hinterhältige Taktik im Beruf. Manchmal ist Gehen der stärkere Zug.  Wähle deine Kämpfe heute mit Bedacht.</translation>
    </message>
    <message>
        <source>Colleagues may clash, ideas may collide and everyone wants to be heard. Treat the rivalry as healthy sport that sharpens your skills rather than as a war. Keep your temper, find a common goal, and the scuffle becomes progress.</source>
        <translation>Kollegen geraten aneinander, Ideen prallen zusammen, und alle wollen gehört werden. Sieh die Rivalität als gesunden Sport, der deine Fähigkeiten schärft, nicht als Krieg. Bleib gelassen, finde ein gemeinsames Ziel, und aus dem Gerangel wird Fortschritt.</translation>
    </message>
    <message>
        <source>Sweet memories and innocent pleasures return. A childhood friend, a nostalgic place or a simple kindness warms your heart.  Playfulness heals.  A gift or a visit from someone dear may come your way.</source>
        <translation>Süße Erinnerungen und unschuldige Freuden kehren zurück. Ein Kindheitsfreund, ein vertrauter Ort oder eine kleine Güte wärmt dein Herz.  Verspieltheit heilt.  Ein lieber Mensch bringt dir vielleicht ein Geschenk oder Besuch.</translation>
    </message>
    <message>
        <source>Generosity flows in both directions. You may be in a position to give help, or you may receive a loan, a gift or fair payment. Balance giving and taking so that nobody feels indebted. Your finances steady.</source>
        <translation>Großzügigkeit fließt in beide Richtungen. Vielleicht kannst du helfen, oder du bekommst ein Darlehen, ein Geschenk oder fairen Lohn. Gleiche Geben und Nehmen aus, damit niemand in der Schuld steht. Deine Finanzen festigen sich.</translation>
    </message>
    <message>
        <source>You are moving away from troubled waters toward calmer shores. A transition, perhaps a journey or a change of job, brings relief even if it feels bittersweet. Leave behind what weighs you down. Peace of mind is on the way.</source>
        <translation>Du entfernst dich von unruhigen Gewässern hin zu ruhigeren Ufern. Ein Übergang, etwa eine Reise oder ein Stellenwechsel, bringt Erleichterung, auch wenn er bittersüß ist. Lass zurück, was dich belastet. Seelenfrieden ist unterwegs.</translation>
    </message>
    <message>
        <source>Public recognition is yours. Your hard work is acknowledged and others look to you with admiration. A promotion, a win or praise may arrive.  Accept the applause with grace.  Confidence is attractive now, and your reputation opens new doors.</source>
        <translation>Öffentliche Anerkennung gehört dir. Deine harte Arbeit wird gewürdigt, und andere sehen bewundernd zu dir auf. Eine Beförderung, ein Sieg oder Lob kann kommen.  Nimm den Beifall mit Anmut an.  Selbstvertrauen wirkt jetzt anziehend, und dein Ruf öffnet neue Türen.</translation>
    </message>
    <message>
        <source>Many choices shimmer before you, but some are only illusions. Daydreams and wishful thinking can distract you from what is real. Sort fantasy from fact before committing money or emotion. Pick one goal and pursue it.</source>
        <translation>Viele Möglichkeiten schimmern vor dir, doch manche sind nur Trugbilder. Tagträume und Wunschdenken können dich vom Wirklichen ablenken. Trenne Fantasie von Tatsachen, bevor du Geld oder Gefühl einsetzt. Wähle ein Ziel und verfolge es.</translation>
    </message>
    <message>
        <source>Patience is required as your investment matures. You have planted seeds in work or finance, and now is the time to assess progress rather than harvest. A long-term view brings rewards, so do not dig up the garden too soon.</source>
        <translation>Geduld ist gefragt, während deine Saat reift. Du hast in Beruf oder Finanzen gesät, und jetzt ist Zeit, den Fortschritt zu prüfen, nicht zu ernten. Ein langer Atem wird belohnt, also grab den Garten nicht zu früh um.</translation>
    </message>
    <message>
        <source>Be alert to deception or hidden agendas. Someone may be trying to get away with something, or you may be tempted to cut corners. Strategy is useful, but honesty protects you best. Keep important documents and passwords safe.</source>
        <translation>Achte auf Täuschung oder verborgene Absichten. Jemand will vielleicht mit etwas durchkommen, oder du bist versucht, zu schludern. Strategie ist nützlich, doch Ehrlichkeit schützt dich am besten. Verwahre wichtige Unterlagen und Passwörter sicher.</translation>
    </message>
    <message>
        <source>You must stand your ground. Others challenge your position, but you hold the higher ground and can defend it. Stay firm in your convictions. Perseverance wins the day, so do not back down from a fight worth having.</source>
        <translation>Du musst standhaft bleiben. Andere stellen deine Position in Frage, doch du stehst höher und kannst sie verteidigen. Bleib deinen Überzeugungen treu. Ausdauer gewinnt den Tag, also weiche keinem Kampf aus, der sich lohnt.</translation>
    </message>
    <message>
        <source>It is time to walk away from something that no longer fulfils you. Even if it looks successful from outside, your heart seeks deeper meaning.  Leaving takes courage.  A change of direction in work or love leads you toward what truly matters.</source>
        <translation>Es ist Zeit, etwas zu verlassen, das dich nicht mehr erfüllt. Auch wenn es von außen erfolgreich aussieht, sucht dein Herz tieferen Sinn.  Gehen erfordert Mut.  Ein Richtungswechsel in Beruf oder Liebe führt dich zu dem, was wirklich zählt.</translation>
    </message>
    <message>
        <source>Diligence pays off. Focus on mastering a skill, improving details and working steadily. Study, training or an apprenticeship brings future rewards. The income your dedication produces grows with your expertise.</source>
        <translation>Fleiß zahlt sich aus. Konzentriere dich darauf, eine Fähigkeit zu meistern, Einzelheiten zu verbessern und stetig zu arbeiten. Studium, Ausbildung oder Lehre bringen künftigen Lohn. Was dein Einsatz dir einbringt, wächst mit deinem Können.</translation>
    </message>
    <message>
        <source>You feel trapped, yet the bindings are mostly in your mind. Fear and self-doubt make options seem invisible. Look around; the way out is nearer than you think. Ask for help, challenge negative thoughts and step free.</source>
        <translation>Du fühlst dich gefangen, doch die Fesseln sitzen vor allem im Kopf. Angst und Selbstzweifel lassen Auswege unsichtbar scheinen. Sieh dich um; der Ausweg ist näher, als du denkst. Bitte um Hilfe, hinterfrage düstere Gedanken und tritt ins Freie.</translation>
    </message>
    <message>
        <source>Things move quickly now. Messages and rapid developments bring news you have been waiting for. Act promptly, because opportunities fly past.  Momentum is on your side.  A long-distance romance or business deal may suddenly accelerate.</source>
        <translation>Jetzt geht alles schnell. Botschaften und rasche Entwicklungen bringen Neuigkeiten, auf die du gewartet hast. Handle zügig, denn Gelegenheiten fliegen vorbei.  Der Schwung ist auf deiner Seite.  Eine Fernbeziehung oder ein Geschäft kann plötzlich Fahrt aufnehmen.</translation>
    </message>
    <message>
        <source>This is the wish card. What you hoped for may come true, whether comfort, love or a rewarding job. Enjoy your good fortune, share it with others, and beware only of overindulgence in food or drink.</source>
        <translation>Dies ist die Wunschkarte. Was du erhofft hast, kann wahr werden, ob Geborgenheit, Liebe oder eine erfüllende Arbeit. Genieße dein Glück, teile es mit anderen und hüte dich nur vor Übermaß bei Essen oder Trinken.</translation>
    </message>
    <message>
        <source>Your discipline has paid off, and you can enjoy financial security and the fruits of your labour. Treat yourself to something beautiful. Solitude feels rich rather than lonely, and self-assurance draws admirers.</source>
        <translation>Deine Disziplin hat sich gelohnt, und du genießt finanzielle Sicherheit und die Früchte deiner Arbeit. Gönn dir etwas Schönes. Alleinsein fühlt sich reich an statt einsam, und deine Selbstsicherheit zieht Bewunderer an.</translation>
    </message>
    <message>
        <source>Anxiety and sleepless nights may trouble you. Most of the worry lives in your imagination, which exaggerates every fear. Talk to someone you trust and write down your thoughts.  Rest and gentle care for your health help a great deal.  Dawn always follows the darkest hour.</source>
        <translation>Angst und schlaflose Nächte können dich quälen. Die meiste Sorge lebt in deiner Vorstellung, die jede Furcht übertreibt. Sprich mit jemandem, dem du vertraust, und schreib deine Gedanken auf.  Ruhe und sanfte Sorge um deine Gesundheit helfen sehr.  Auf die dunkelste Stunde folgt immer der Morgen.</translation>
    </message>
    <message>
        <source>You are weary but nearly at the finish line. Past battles have made you cautious, yet resilience carries you through this final test. Guard your boundaries. One last push in your job or your love life secures what you have fought for.</source>
        <translation>Du bist müde, aber fast am Ziel. Frühere Kämpfe haben dich vorsichtig gemacht, doch deine Widerstandskraft trägt dich durch diese letzte Probe. Wahre deine Grenzen. Ein letzter Einsatz im Beruf oder in der Liebe sichert, wofür du gekämpft hast.</translation>
    </message>
    <message>
        <source>Love, peace and happiness at home reach a high point. A rainbow of contentment arches over relationships and children. This is the happy ending you dreamed of; cherish it and share your gratitude openly.</source>
        <translation>Liebe, Frieden und Glück zu Hause erreichen einen Höhepunkt. Ein Regenbogen der Zufriedenheit wölbt sich über Beziehungen und Kinder. Dies ist das glückliche Ende, von dem du geträumt hast; hüte es und zeig deine Dankbarkeit offen.</translation>
    </message>
    <message>
        <source>Lasting wealth and family legacy come into focus. Inheritance, property and long-term security are highlighted. Traditions passed down through generations give your life stability.  Plan for the future with care.  Your success will benefit those you love for years.</source>
        <translation>Bleibender Wohlstand und das Erbe der Familie rücken in den Blick. Erbschaft, Eigentum und langfristige Sicherheit stehen im Mittelpunkt. Überlieferte Traditionen geben deinem Leben Halt.  Plane die Zukunft mit Sorgfalt.  Dein Erfolg kommt deinen Lieben über Jahre zugute.</translation>
    </message>
    <message>
        <source>A painful ending has reached its lowest point, and it cannot get worse from here. A betrayal or a defeat may leave you exhausted. Accept that this chapter is over. Recovery begins the moment you stop fighting what is finished.</source>
        <translation>Ein schmerzliches Ende hat seinen Tiefpunkt erreicht; schlimmer wird es nicht. Verrat oder Niederlage lassen dich vielleicht erschöpft zurück. Nimm an, dass dieses Kapitel vorbei ist. Die Heilung beginnt, sobald du nicht mehr gegen das Vergangene kämpfst.</translation>
    </message>
    <message>
        <source>You are carrying too much. Responsibilities pile up until the burden slows you down and harms your health. Delegate and put down what is not yours to carry. Success is close, but it should not cost you your close relationships.</source>
        <translation>Du trägst zu viel. Pflichten häufen sich, bis die Last dich bremst und deiner Gesundheit schadet. Gib ab und leg nieder, was nicht deins ist. Der Erfolg ist nah, aber er sollte dich nicht deine engen Beziehungen kosten.</translation>
    </message>
    <message>
        <source>A new flow of love overflows from your heart. This marks a fresh romance, deep friendship, a birth or a spiritual awakening. Open yourself to feeling. Kindness you offer returns to you multiplied.</source>
        <translation>Ein neuer Strom der Liebe fließt aus deinem Herzen über. Er steht für eine neue Liebe, tiefe Freundschaft, eine Geburt oder ein spirituelles Erwachen. Öffne dich dem Fühlen. Freundlichkeit, die du gibst, kehrt vielfach zurück.</translation>
    </message>
    <message>
        <source>A golden opportunity for prosperity appears. A new job, an investment or a business idea could lay the foundation for lasting wealth.  Be practical and ground your plans.  Health improves through sound habits. The seed you plant today can grow into something substantial.</source>
        <translation>Eine goldene Chance auf Wohlstand zeigt sich. Eine neue Arbeit, eine Anlage oder eine Geschäftsidee kann den Grund für dauerhaften Reichtum legen.  Sei praktisch und bleib mit deinen Plänen auf dem Boden.  Gute Gewohnheiten stärken die Gesundheit. Die Saat von heute kann zu etwas Großem wachsen.</translation>
    </message>
    <message>
        <source>Mental clarity cuts through confusion. A breakthrough idea, a truth revealed or a decisive victory is yours. Trust your intellect. This is an excellent moment to start a study, sign an agreement or argue your case.</source>
        <translation>Geistige Klarheit durchdringt die Verwirrung. Eine bahnbrechende Idee, eine enthüllte Wahrheit oder ein klarer Sieg gehört dir. Vertraue deinem Verstand. Jetzt ist die Zeit, ein Studium zu beginnen, zu unterschreiben oder deine Sache zu vertreten.</translation>
    </message>
    <message>
        <source>A spark of inspiration ignites new enthusiasm. Creative energy is bursting forth, and a fresh venture wants to be born. Act on your idea while the fire is hot instead of waiting for perfect conditions. Romance and ambition both receive a vigorous boost, and your body feels strong.</source>
        <translation>Ein Funke der Inspiration entfacht neue Begeisterung. Kreative Energie bricht hervor, und ein neues Vorhaben will geboren werden. Handle, solange das Feuer heiß ist, statt auf perfekte Bedingungen zu warten. Liebe und Ehrgeiz erhalten kräftigen Auftrieb, und dein Körper fühlt sich stark.</translation>
    </message>
    <message>
        <source>You stay calm amid turbulent seas, and others lean on your diplomacy. Counsel from a kind, mature man steadies a shaky situation. Keep your feelings under control without suppressing them, and your compassion will earn deep respect at work and at home.</source>
        <translation>Du bleibst ruhig in stürmischer See, und andere stützen sich auf dein diplomatisches Geschick. Der Rat eines gütigen, reifen Mannes festigt eine wacklige Lage. Beherrsche deine Gefühle, ohne sie zu unterdrücken, und dein Mitgefühl bringt dir tiefen Respekt im Beruf und zu Hause.</translation>
    </message>
    <message>
        <source>You have the business sense to make wealth grow and the generosity to share it. Backing from a reliable, prosperous man is possible. Be practical, disciplined and patient, and your financial security will be assured.  Enjoy the comforts you have earned.</source>
        <translation>Du hast den Geschäftssinn, Wohlstand zu mehren, und die Großzügigkeit, ihn zu teilen. Unterstützung von einem verlässlichen, wohlhabenden Mann ist möglich. Sei praktisch, diszipliniert und geduldig, dann ist deine Sicherheit gewiss.  Genieße den Komfort, den du dir verdient hast.</translation>
    </message>
    <message>
        <source>Clear thinking and truth rule the moment. Make decisions with logic and fairness, setting emotion aside. Legal or professional advice may come from an expert. Speak with precision and your words will carry weight.  Integrity is your strongest asset.</source>
        <translation>Klares Denken und Wahrheit bestimmen den Moment. Entscheide mit Logik und Fairness und lass Gefühle beiseite. Rechtlicher oder fachlicher Rat kommt vielleicht von einem Experten. Sprich genau, und deine Worte haben Gewicht.  Integrität ist deine größte Stärke.</translation>
    </message>
    <message>
        <source>You inspire others with charisma and a clear plan. Take charge of a project and lead by example. An entrepreneurial opportunity may arise, so trust your instincts and act with honourable confidence.</source>
        <translation>Du begeisterst andere mit Ausstrahlung und klarem Plan. Leite ein Projekt und geh mit gutem Beispiel voran. Eine unternehmerische Chance bietet sich vielleicht; vertrau deinem Gespür und handle ehrenhaft und zuversichtlich.</translation>
    </message>
    <message>
        <source>A romantic offer, an invitation or a message of love is approaching. Follow your heart and your imagination, for charm and creativity open doors. A proposal may be near. Make sure your idealism is matched by steady, sincere action.</source>
        <translation>Ein romantisches Angebot, eine Einladung oder eine Liebesbotschaft naht. Folge deinem Herzen und deiner Fantasie, denn Charme und Kreativität öffnen Türen. Ein Antrag kann nahe sein. Sorge dafür, dass deinem Idealismus beständiges, aufrichtiges Handeln folgt.</translation>
    </message>
    <message>
        <source>This is not the time for shortcuts; reliability and patience win. Finances grow slowly but securely. A dependable person enters your life.  Stick to your plan and finish what you began.  Persistence is your ally.</source>
        <translation>Keine Zeit für Abkürzungen; Verlässlichkeit und Geduld siegen. Die Finanzen wachsen langsam, aber sicher. Ein zuverlässiger Mensch tritt in dein Leben.  Bleib bei deinem Plan und vollende das Begonnene.  Beharrlichkeit ist deine Verbündete.</translation>
    </message>
    <message>
        <source>You are driven to achieve your goal quickly, and your sharp mind cuts through obstacles. Avoid rushing headlong or speaking too bluntly. News may arrive suddenly. Channel this energy with a little forethought.</source>
        <translation>Es drängt dich zum schnellen Ziel, und dein scharfer Verstand durchschneidet Hindernisse. Stürze nicht kopflos voran und sprich nicht zu schroff. Nachrichten können plötzlich eintreffen. Lenke diese Energie mit etwas Voraussicht.</translation>
    </message>
    <message>
        <source>Adventure calls and you are itching to answer. A journey, a move or a daring new venture excites you. Enthusiasm is contagious, but be careful not to start things you cannot finish.  Hasty words can burn bridges.  In love, expect a passionate, restless encounter.</source>
        <translation>Das Abenteuer ruft, und es juckt dich, zu antworten. Eine Reise, ein Umzug oder ein kühnes Vorhaben reizt dich. Begeisterung steckt an, doch fang nichts an, das du nicht beenden kannst.  Vorschnelle Worte können Brücken abbrennen.  In der Liebe erwartet dich eine leidenschaftliche, rastlose Begegnung.</translation>
    </message>
    <message>
        <source>A gentle surprise brings emotional news. A creative idea or an offer of friendship may arrive unexpectedly.  Stay open to your intuition and playful side.  A young person could bring delight into your day.</source>
        <translation>Eine sanfte Überraschung bringt Neuigkeiten fürs Herz. Eine kreative Idee oder ein Freundschaftsangebot kommt vielleicht unerwartet.  Bleib offen für Intuition und deine verspielte Seite.  Ein junger Mensch kann deinen Tag erfreuen.</translation>
    </message>
    <message>
        <source>A new opportunity for learning or earning appears. Approach it with diligence and a student&apos;s curiosity. Practical training or a small investment can blossom into a real asset. Good news about money or a job may arrive. Ground your dreams in solid plans.</source>
        <translation>Eine neue Chance zum Lernen oder Verdienen zeigt sich. Geh sie mit Fleiß und der Neugier eines Schülers an. Eine praktische Ausbildung oder eine kleine Anlage kann zu echtem Wert heranwachsen. Gute Nachrichten zu Geld oder Arbeit können kommen. Gründe deine Träume auf feste Pläne.</translation>
    </message>
    <message>
        <source>Curiosity drives you, and a restless mind wants answers. Ask questions, gather information and stay vigilant. Word of something may reach you soon, but check it before you act. Guard against gossip and careless remarks, and use your quick wit to learn rather than to wound.</source>
        <translation>Neugier treibt dich an, und ein rastloser Geist will Antworten. Stell Fragen, sammle Informationen und bleib wachsam. Eine Nachricht erreicht dich vielleicht bald, doch prüfe sie, bevor du handelst. Hüte dich vor Klatsch und achtlosen Bemerkungen und nutze deinen Witz zum Lernen, nicht zum Verletzen.</translation>
    </message>
    <message>
        <source>A creative spark or an invitation to explore something new awakens your adventurous side. Follow your curiosity without fear.  Free spirits flourish today.  Messages about travel, study or a new job may come soon.</source>
        <translation>Ein kreativer Funke oder eine Einladung, Neues zu entdecken, weckt deine Abenteuerlust. Folge deiner Neugier ohne Angst.  Freie Geister blühen heute auf.  Nachrichten über Reisen, Studium oder eine neue Arbeit können bald kommen.</translation>
    </message>
    <message>
        <source>Trust your intuition and care for others without losing yourself in their troubles. Someone tender and perceptive, often a woman, holds out comfort when you need it most.  Listen to your dreams, for they carry wisdom.  Emotional healing is quietly taking place in your home and your heart.</source>
        <translation>Vertraue deiner Intuition und sorge für andere, ohne dich in ihren Sorgen zu verlieren. Ein zarter, einfühlsamer Mensch, oft eine Frau, spendet Trost, wenn du ihn am meisten brauchst.  Hör auf deine Träume, denn sie tragen Weisheit.  Still heilt etwas in deinem Zuhause und deinem Herzen.</translation>
    </message>
    <message>
        <source>You balance work and home with warmth and competence, creating comfort for those you love. Financial independence grows through sensible choices and a down-to-earth attitude to spending. Take time for your body, good food and the outdoors. Generosity makes your home a haven.</source>
        <translation>Du verbindest Arbeit und Zuhause mit Wärme und Können und schaffst Geborgenheit für die, die du liebst. Finanzielle Unabhängigkeit wächst durch vernünftige Entscheidungen und einen bodenständigen Umgang mit Geld. Nimm dir Zeit für deinen Körper, gutes Essen und die Natur. Großzügigkeit macht dein Zuhause zum Hafen.</translation>
    </message>
    <message>
        <source>You see through pretence and speak the truth without cruelty. Experience, including old sorrow, has made you wise rather than bitter. Advice from a clear-headed, independent woman proves valuable. Set firm boundaries at work and in love, and decide from facts rather than sentiment.</source>
        <translation>Du durchschaust Verstellung und sprichst die Wahrheit ohne Härte. Erfahrung, auch alter Kummer, hat dich weise statt bitter gemacht. Der Rat einer klaren, unabhängigen Frau erweist sich als wertvoll. Setze feste Grenzen im Beruf und in der Liebe und entscheide nach Fakten statt nach Gefühl.</translation>
    </message>
    <message>
        <source>You attract attention, lead with courage and inspire others with your warmth. A vibrant, self-assured woman could become an ally or a friend.  Own your power and passion.  Your social life and your career both shine brightly now, and your vitality is high.</source>
        <translation>Du ziehst Aufmerksamkeit auf dich, führst mit Mut und begeisterst andere mit deiner Wärme. Eine lebhafte, selbstsichere Frau kann Verbündete oder Freundin werden.  Steh zu deiner Kraft und Leidenschaft.  Dein Gesellschaftsleben und deine Karriere glänzen jetzt, und deine Lebenskraft ist hoch.</translation>
    </message>
    <message>
        <source>There is a need for maintaining a good budget and taking care of finances. You are juggling several demands, from bills to deadlines, and staying flexible keeps everything in motion. Prioritize, adapt to changes and do not overcommit. Balance between work and rest protects your health.</source>
        <translation>Ein gutes Budget und Sorgfalt mit den Finanzen sind nötig. Du jonglierst mit vielen Anforderungen, von Rechnungen bis zu Fristen, und Beweglichkeit hält alles in Gang. Setze Prioritäten, pass dich Änderungen an und übernimm dich nicht. Die Balance zwischen Arbeit und Ruhe schützt deine Gesundheit.</translation>
    </message>
</context>
<context>
    <name>CardDescReversed</name>
    <message>
        <source>Change is knocking, yet you are holding the door shut.  Clinging to a role, a routine or a bond that has run its course only drags out the ending and keeps you stuck. Notice where fear of loss is stopping you. Release it gently, and the renewal you have been postponing can finally begin.</source>
        <translation>Der Wandel klopft an, doch du hältst die Tür zu.  Wer an einer Rolle, einer Gewohnheit oder einer Bindung festhält, die sich überlebt hat, zieht das Ende nur hinaus und bleibt stecken. Achte darauf, wo die Angst vor Verlust dich bremst. Lass sie sanft los, dann kann die aufgeschobene Erneuerung endlich beginnen.</translation>
    </message>
    <message>
        <source>Solitude has turned into isolation. You may have withdrawn so far that loved ones feel shut out, or you may dodge the quiet reflection you need by staying busy. Reach out to one trusted person today. Balance time alone with company, and your inner voice grows clearer again.</source>
        <translation>Aus Stille ist Isolation geworden. Vielleicht hast du dich so weit zurückgezogen, dass deine Lieben sich ausgesperrt fühlen, oder du fliehst vor der nötigen Besinnung in Geschäftigkeit. Wende dich heute an einen Vertrauten. Wechsle Alleinsein und Gesellschaft ab, dann klärt sich deine innere Stimme wieder.</translation>
    </message>
    <message>
        <source>Self-doubt drowns out the call. You may judge yourself too harshly or refuse to learn from an old mistake, so the same lesson keeps returning. At work, a decision is delayed while you hesitate. Forgive yourself first; the fresh start is waiting for your answer.</source>
        <translation>Selbstzweifel übertönen den Ruf. Vielleicht urteilst du zu hart über dich oder willst aus einem alten Fehler nicht lernen, und so kehrt dieselbe Lektion wieder. Im Beruf verzögert sich eine Entscheidung, weil du zögerst. Vergib dir zuerst; der Neuanfang wartet auf deine Antwort.</translation>
    </message>
    <message>
        <source>Something is out of balance. An unfair decision, a dispute over money or a delay in a legal matter may frustrate you. Look honestly at your own part too, for avoiding responsibility only prolongs the trouble. Check every document twice and insist calmly on what is fair.</source>
        <translation>Etwas ist aus dem Gleichgewicht. Eine unfaire Entscheidung, ein Streit ums Geld oder eine Verzögerung in einer Rechtssache kann dich ärgern. Sieh auch ehrlich auf deinen Anteil, denn wer Verantwortung meidet, verlängert die Schwierigkeiten. Prüfe jedes Dokument zweimal und bestehe ruhig auf Fairness.</translation>
    </message>
    <message>
        <source>Your inner fire burns low today. Self-doubt or fatigue may tempt you to give in, or frustration may flare into harsh words you regret.  Rebuild your confidence from within.  Your health asks for gentleness. Courage is still there, quietly waiting for you to call on it again.</source>
        <translation>Dein inneres Feuer brennt heute schwach. Selbstzweifel oder Müdigkeit verleiten dich zum Aufgeben, oder Frust bricht in harten Worten aus, die du bereust.  Baue dein Vertrauen von innen auf.  Deine Gesundheit bittet um Sanftheit. Der Mut ist noch da und wartet still, bis du ihn wieder rufst.</translation>
    </message>
    <message>
        <source>Balance has slipped. Excess in work, food, spending or arguments pulls you off centre, and haste makes things worse. A clash at home or at work comes from mixing what will not blend. Step back, realign your priorities and let healing return at its own slow pace.</source>
        <translation>Das Gleichgewicht ist verrutscht. Übermaß bei Arbeit, Essen, Ausgaben oder Streit bringt dich aus der Mitte, und Hast macht es schlimmer. Zu Hause oder im Beruf kracht es, weil sich Unvereinbares mischt. Tritt zurück, ordne deine Prioritäten neu und lass die Heilung in ihrem Tempo zurückkehren.</translation>
    </message>
    <message>
        <source>A leap taken without looking could land you in trouble, or fear may keep you at the edge when it is time to jump. Check the details before you sign, spend or travel. Naive trust can be exploited now. Find the middle ground between recklessness and hesitation, then take one careful step.</source>
        <translation>Ein Sprung ohne Hinsehen kann dich in Schwierigkeiten bringen, oder Angst hält dich am Rand, wenn es Zeit zum Springen ist. Prüfe die Einzelheiten, bevor du unterschreibst, ausgibst oder reist. Naives Vertrauen kann jetzt ausgenutzt werden. Finde die Mitte zwischen Leichtsinn und Zögern und mach einen behutsamen Schritt.</translation>
    </message>
    <message>
        <source>The reins are slipping. Scattered goals or clashing desires pull you in different directions, and progress stalls.  Anger or forcing your way may backfire at work and in love.  Stop and ask where you really want to go. Once your will is gathered again, the road opens before you.</source>
        <translation>Die Zügel entgleiten dir. Verstreute Ziele oder widerstreitende Wünsche ziehen dich in verschiedene Richtungen, und der Fortschritt stockt.  Zorn oder Gewalt kann im Beruf und in der Liebe nach hinten losgehen.  Halte an und frag dich, wohin du wirklich willst. Hast du deinen Willen gesammelt, öffnet sich der Weg.</translation>
    </message>
    <message>
        <source>Release is within reach. You begin to see an unhealthy habit, a debt or a controlling bond for what it is, and you find the strength to step away. Old cravings may tug once more before they let go. Face your shadow honestly and reclaim your power, one choice at a time.</source>
        <translation>Befreiung ist in Reichweite. Du durchschaust eine ungesunde Gewohnheit, Schulden oder eine beherrschende Bindung und findest die Kraft zu gehen. Alte Gelüste zerren vielleicht noch einmal, bevor sie nachlassen. Stell dich ehrlich deinem Schatten und hol dir Schritt für Schritt deine Kraft zurück.</translation>
    </message>
    <message>
        <source>Authority has turned rigid or has gone missing. A boss or a parent may be too controlling, or you may lack the discipline to keep your own plan. Order collapses without care, and money slips away. Lead with fairness rather than force, and build a structure that can bend.</source>
        <translation>Autorität ist starr geworden oder fehlt ganz. Ein Chef oder ein Elternteil kontrolliert vielleicht zu sehr, oder dir fehlt die Disziplin für deinen eigenen Plan. Ohne Sorgfalt zerfällt die Ordnung, und Geld rinnt davon. Führe mit Fairness statt mit Gewalt und baue eine Struktur, die sich biegen kann.</translation>
    </message>
    <message>
        <source>Your creative well feels dry. You may give so much care to others that you neglect yourself, or lean on someone else for comfort you could give yourself. Spending can run ahead of income. Return to nature, nourish your body, and abundance will start to flow again.</source>
        <translation>Deine kreative Quelle fühlt sich trocken an. Vielleicht sorgst du so sehr für andere, dass du dich vernachlässigst, oder du suchst bei jemandem Trost, den du dir selbst geben könntest. Ausgaben können dem Einkommen davonlaufen. Kehr zur Natur zurück, nähre deinen Körper, und die Fülle fließt wieder.</translation>
    </message>
    <message>
        <source>You are stalling without gaining anything from the wait. Resisting a needed pause, or prolonging one out of indecision, keeps you hanging in place.  A sacrifice you keep making may no longer serve anyone.  Be honest about what you avoid. Once you choose, the delay at work or in love ends.</source>
        <translation>Du trittst auf der Stelle, und das Warten bringt nichts. Eine nötige Pause abzuwehren oder sie aus Unentschlossenheit zu verlängern, hält dich in der Schwebe.  Ein Opfer, das du immer wieder bringst, nützt vielleicht niemandem mehr.  Sei ehrlich, was du meidest. Sobald du wählst, endet die Verzögerung in Beruf oder Liebe.</translation>
    </message>
    <message>
        <source>Old rules feel too tight. You may question a tradition, an institution or advice that no longer fits your own beliefs. Following your path is healthy, but rebellion for its own sake costs you allies. At work, an unusual approach can succeed if well prepared. Trust your inner teacher.</source>
        <translation>Alte Regeln werden zu eng. Vielleicht hinterfragst du eine Tradition, eine Institution oder einen Rat, der nicht mehr zu deinen Werten passt. Dein eigener Weg ist gesund, doch Rebellion um ihrer selbst willen kostet Verbündete. Im Beruf kann ein ungewöhnlicher, gut vorbereiteter Ansatz gelingen. Vertraue deinem inneren Lehrer.</translation>
    </message>
    <message>
        <source>Your inner voice is being drowned out. Noise, other people&apos;s opinions or feelings you push aside cut you off from your intuition. Secrets may be kept from you, or you may be hiding your own. Make time for silence before deciding about money or love; the answer is already within you.</source>
        <translation>Deine innere Stimme wird übertönt. Lärm, fremde Meinungen oder verdrängte Gefühle trennen dich von deiner Intuition. Vielleicht werden dir Geheimnisse vorenthalten, oder du verbirgst deine eigenen. Nimm dir Zeit für Stille, bevor du über Geld oder Liebe entscheidest; die Antwort liegt schon in dir.</translation>
    </message>
    <message>
        <source>Harmony is strained. Values may not line up in a relationship or partnership, and a choice made for convenience begins to chafe.  Talk openly before distance grows.  Love yourself too, for a bond between two people lasts only when each of them is whole.</source>
        <translation>Die Harmonie ist belastet. Die Werte in einer Beziehung oder Partnerschaft passen vielleicht nicht zusammen, und eine bequeme Wahl beginnt zu scheuern.  Sprich offen, bevor Abstand wächst.  Liebe auch dich selbst, denn eine Bindung hält nur, wenn jeder für sich ganz ist.</translation>
    </message>
    <message>
        <source>Your talents are there but lie unused, or your plans lack focus. Beware of someone who dazzles with words while hiding their motives, and be just as honest with yourself. Scattered energy drains your results at work. Gather your tools, set one clear aim, and your power returns.</source>
        <translation>Deine Talente sind da, liegen aber brach, oder deinen Plänen fehlt der Fokus. Hüte dich vor jemandem, der mit Worten blendet und seine Absichten verbirgt, und sei ebenso ehrlich mit dir. Zerstreute Kraft schmälert deine Ergebnisse. Sammle dein Werkzeug, setz dir ein klares Ziel, und deine Kraft kehrt zurück.</translation>
    </message>
    <message>
        <source>Confusion begins to clear. Fears that haunted you lose their grip, and a deception or a muddle comes to light. Old anxieties may surface in dreams first; let them go rather than push them down. Trust what you now see plainly, and move forward with steadier steps.</source>
        <translation>Die Verwirrung lichtet sich. Ängste, die dich verfolgten, lassen los, und eine Täuschung oder ein Wirrwarr kommt ans Licht. Alte Sorgen tauchen vielleicht zuerst in Träumen auf; lass sie ziehen, statt sie zu verdrängen. Vertraue dem, was du jetzt klar siehst, und geh festeren Schrittes weiter.</translation>
    </message>
    <message>
        <source>Hope feels far away. Discouragement after a setback may make you doubt yourself and lose faith in your plans. Your health and spirit need kindness rather than pressure. Reconnect with what once inspired you, however small. The light has not gone out; it waits for you to look up again.</source>
        <translation>Die Hoffnung scheint fern. Entmutigung nach einem Rückschlag lässt dich vielleicht an dir und deinen Plänen zweifeln. Deine Gesundheit und dein Geist brauchen Freundlichkeit statt Druck. Verbinde dich wieder mit dem, was dich einst begeisterte, so klein es sei. Das Licht ist nicht erloschen; es wartet, dass du aufblickst.</translation>
    </message>
    <message>
        <source>You may be propping up walls that are already cracking. Fearing change, you delay the inevitable, or a crisis is only narrowly avoided. Heed the warning. Upheaval can also happen within, as old beliefs break and make way for new ones. Rebuild on firm ground before the next storm.</source>
        <translation>Vielleicht stützt du Mauern, die schon Risse haben. Aus Angst vor Wandel schiebst du Unvermeidliches auf, oder eine Krise wird nur knapp abgewendet. Nimm die Warnung ernst. Auch innerlich kann es Umbruch geben: Alte Überzeugungen zerbrechen und machen Neuem Platz. Bau neu auf festem Grund, ehe der nächste Sturm kommt.</translation>
    </message>
    <message>
        <source>A goal is almost reached, yet the last step keeps slipping away. Loose ends, a shortcut you took or a fear of moving on may delay completion. Finish what remains before starting something new. Travel plans may stall. Honour how far you have come, and closure will follow soon.</source>
        <translation>Ein Ziel ist fast erreicht, doch der letzte Schritt entgleitet immer wieder. Lose Enden, eine Abkürzung oder Angst vor dem Weitergehen verzögert den Abschluss. Vollende, was bleibt, bevor du Neues beginnst. Reisepläne können stocken. Würdige, wie weit du gekommen bist, dann folgt der Abschluss bald.</translation>
    </message>
    <message>
        <source>The wheel turns against you for a while. A stroke of bad luck or a change you did not welcome may upset your plans, and resisting it only makes the ride rougher.  Look at the pattern that keeps repeating and break it.  Money needs caution now. Better days follow.</source>
        <translation>Das Rad dreht sich eine Weile gegen dich. Pech oder eine unwillkommene Änderung kann deine Pläne stören, und Widerstand macht die Fahrt nur holpriger.  Erkenne das Muster, das sich wiederholt, und durchbrich es.  Beim Geld ist jetzt Vorsicht geboten. Bessere Tage folgen.</translation>
    </message>
    <message>
        <source>A bond feels out of balance. Misunderstanding, distrust or unequal effort may strain a romance, a friendship or a business partnership. Speak honestly about what each of you needs. If harmony cannot return, remember to treat yourself with love too.</source>
        <translation>Eine Bindung ist aus dem Gleichgewicht. Missverständnis, Misstrauen oder ungleicher Einsatz belasten eine Liebe, eine Freundschaft oder eine Geschäftspartnerschaft. Sprich ehrlich aus, was jeder von euch braucht. Kehrt die Harmonie nicht zurück, behandle auch dich selbst mit Liebe.</translation>
    </message>
    <message>
        <source>Indecision has grown into confusion. Too much information or conflicting advice leaves you unable to choose, and the stalemate costs you your peace of mind. Take off the blindfold and face the facts. Even an imperfect decision is better than more delay.</source>
        <translation>Aus Unentschlossenheit ist Verwirrung geworden. Zu viel Information oder widersprüchlicher Rat lähmt deine Wahl, und das Patt raubt dir den Seelenfrieden. Nimm die Augenbinde ab und sieh den Tatsachen ins Auge. Selbst eine unvollkommene Entscheidung ist besser als weiteres Zögern.</translation>
    </message>
    <message>
        <source>Fear of the unknown keeps your plans at home. You may lack a clear plan, or choose safety over growth. Look inward and ask what you truly want; smaller, personal goals may suit you now.  Planning turns restlessness into progress.</source>
        <translation>Angst vor dem Unbekannten hält deine Pläne daheim. Vielleicht fehlt ein klarer Plan, oder du ziehst Sicherheit dem Wachstum vor. Schau nach innen: Was willst du wirklich? Kleinere, persönliche Ziele passen jetzt vielleicht.  Planung macht aus Unruhe Fortschritt.</translation>
    </message>
    <message>
        <source>The party has gone on a little too long. Overindulgence, gossip or a third person coming between friends may sour your circle. You may also need time alone, away from social demands.  Keep confidences and drink in moderation.  True friends stay when the noise dies down.</source>
        <translation>Das Fest dauert ein wenig zu lange. Übermaß, Klatsch oder eine dritte Person zwischen Freunden kann deinen Kreis vergiften. Vielleicht brauchst du auch Zeit für dich, fern von geselligen Pflichten.  Hüte Geheimnisse und trink maßvoll.  Wahre Freunde bleiben, wenn der Lärm verklingt.</translation>
    </message>
    <message>
        <source>Teamwork breaks down. Misunderstanding, poor planning or someone not doing their share slows a shared project. Working alone is tempting but costly. Clarify roles, listen to each other and agree on standards before you go on.</source>
        <translation>Die Zusammenarbeit stockt. Missverständnisse, schlechte Planung oder jemand, der sich drückt, bremsen ein gemeinsames Projekt. Allein zu arbeiten lockt, kostet aber. Klärt die Rollen, hört einander zu und einigt euch auf Maßstäbe, bevor ihr weitermacht.</translation>
    </message>
    <message>
        <source>The worst of the heartache is easing. You begin to forgive, to release an old hurt and to feel hopeful again. If you have pushed grief down, let it surface now so that it can pass.  Kind words mend what silence could not.  Optimism slowly returns to your heart.</source>
        <translation>Das Schlimmste des Kummers lässt nach. Du beginnst zu vergeben, eine alte Wunde loszulassen und wieder zu hoffen. Hast du Trauer verdrängt, lass sie jetzt auftauchen, damit sie vergehen kann.  Gütige Worte heilen, was Schweigen nicht konnte.  Die Zuversicht kehrt langsam in dein Herz zurück.</translation>
    </message>
    <message>
        <source>The ships you are waiting for are delayed. Obstacles, poor foresight or playing too small may frustrate your plans for expansion. Do not give up on distant goals. Review your route, prepare for setbacks and be patient with slow news from abroad.</source>
        <translation>Die Schiffe, auf die du wartest, verspäten sich. Hindernisse, mangelnde Voraussicht oder zu kleines Denken können deine Ausbaupläne durchkreuzen. Gib ferne Ziele nicht auf. Prüfe deine Route, rechne mit Rückschlägen und hab Geduld mit langsamen Nachrichten aus der Ferne.</translation>
    </message>
    <message>
        <source>You are stirring from a long spell of apathy. An offer you ignored comes into view again, and you feel ready to take it. Withdraw only long enough to know your own heart, then say yes to what truly moves you.</source>
        <translation>Du erwachst aus einer langen Lustlosigkeit. Ein übersehenes Angebot rückt wieder in den Blick, und du bist bereit, es anzunehmen. Zieh dich nur so lange zurück, bis du dein Herz kennst, dann sag Ja zu dem, was dich wirklich bewegt.</translation>
    </message>
    <message>
        <source>Your grip on money swings too far, too loose or too tight. Overspending can drain your savings, while greed or fear of loss keeps you guarded and alone.  Find a healthy middle.  Share where it helps, protect what matters and stop trying to control every detail.</source>
        <translation>Dein Umgang mit Geld schwankt zu weit, zu locker oder zu fest. Zu viele Ausgaben leeren dein Erspartes, während Gier oder Verlustangst dich verschlossen und allein halten.  Finde eine gesunde Mitte.  Teile, wo es hilft, schütze, was zählt, und hör auf, alles kontrollieren zu wollen.</translation>
    </message>
    <message>
        <source>Rest has been put off too long, and exhaustion shows. Restlessness keeps you from the calm you need. Slow down before burn-out forces you to. Recovery begins with one quiet hour.</source>
        <translation>Die Ruhe wurde zu lange aufgeschoben; die Erschöpfung zeigt sich. Unruhe hält dich von der nötigen Stille fern. Tritt kürzer, bevor ein Burn-out dich zwingt. Erholung beginnt mit einer stillen Stunde.</translation>
    </message>
    <message>
        <source>The celebration feels muted. Tension at home or a change of plans may unsettle family life. Find harmony within yourself first, and a smaller, more personal joy will follow. Stability returns with patience.</source>
        <translation>Die Feier wirkt gedämpft. Spannung zu Hause oder geänderte Pläne können das Familienleben verunsichern. Finde zuerst Harmonie in dir, dann folgt eine kleinere, persönlichere Freude. Mit Geduld kehrt die Beständigkeit zurück.</translation>
    </message>
    <message>
        <source>The mourning is coming to an end. You are ready to accept a loss, forgive yourself and look at what remains; the two full cups behind you are finally in view. Reach out to friends who have waited for you. Moving on begins with one step.</source>
        <translation>Die Trauer geht zu Ende. Du bist bereit, einen Verlust anzunehmen, dir zu vergeben und zu sehen, was bleibt; die zwei vollen Kelche hinter dir kommen endlich in den Blick. Geh auf Freunde zu, die auf dich gewartet haben. Weitergehen beginnt mit einem Schritt.</translation>
    </message>
    <message>
        <source>The hardest times are passing. A financial loss begins to mend, help arrives and you feel welcome again. If you feel poor in spirit rather than in money, seek warmth and meaning. Let others in; you do not have to manage alone.</source>
        <translation>Die härtesten Zeiten gehen vorüber. Ein Geldverlust beginnt zu heilen, Hilfe kommt, und du fühlst dich wieder willkommen. Fühlst du dich eher im Geist arm als im Geldbeutel, such Wärme und Sinn. Lass andere herein; du musst es nicht allein schaffen.</translation>
    </message>
    <message>
        <source>A quarrel is ready to be settled. You may want to make amends or let an old resentment go, yet pride can still keep a wound open, so take the first step. At work, an apology or a compromise restores trust.  Peace costs less than another battle.</source>
        <translation>Ein Streit lässt sich beilegen. Vielleicht willst du etwas wiedergutmachen oder alten Groll begraben, doch Stolz hält eine Wunde offen; geh den ersten Schritt. Im Beruf schafft eine Entschuldigung oder ein Kompromiss Vertrauen.  Frieden kostet weniger als ein neuer Kampf.</translation>
    </message>
    <message>
        <source>The conflict moves inward, or you avoid it altogether. Tension you do not voice only builds up. Clear the air with respect rather than silence. At work, agreement is within reach once everyone stops fighting for the last word.</source>
        <translation>Der Konflikt wandert nach innen, oder du gehst ihm ganz aus dem Weg. Unausgesprochene Spannung staut sich nur. Kläre die Luft mit Respekt statt mit Schweigen. Im Beruf ist Einigkeit nah, sobald keiner mehr um das letzte Wort kämpft.</translation>
    </message>
    <message>
        <source>The past holds you a little too tightly, and nostalgia keeps you from living today. Forgive old hurts and carry only the sweetest memories forward.  Let play into your life again.  The present needs you.</source>
        <translation>Die Vergangenheit hält dich etwas zu fest, und Nostalgie hindert dich, im Heute zu leben. Vergib alte Kränkungen und nimm nur die süßesten Erinnerungen mit.  Lass wieder Spiel in dein Leben.  Die Gegenwart braucht dich.</translation>
    </message>
    <message>
        <source>Giving and taking have fallen out of balance. A gift may come with strings, or a debt may go unpaid. Do not give more than you can afford. Look after your own needs as well, and fairness will return.</source>
        <translation>Geben und Nehmen sind aus dem Lot. Ein Geschenk hat vielleicht einen Haken, oder eine Schuld bleibt offen. Gib nicht mehr, als du dir leisten kannst. Achte auch auf dich selbst, dann kehrt Fairness zurück.</translation>
    </message>
    <message>
        <source>You know you must move on, yet something holds you back. Unfinished business or resistance to change keeps you in rough waters. Settle what you can, then let go. The journey may be inward, a quiet change of heart.</source>
        <translation>Du weißt, dass du weiterziehen musst, doch etwas hält dich zurück. Unerledigtes oder Widerstand gegen Wandel hält dich in rauem Wasser. Kläre, was du kannst, dann lass los. Die Reise kann nach innen gehen, ein stiller Sinneswandel.</translation>
    </message>
    <message>
        <source>Recognition may be slow to arrive, or praise may go to your head. Measure success by your own values rather than by applause. A dent in your reputation passes if you stay humble.  Quiet achievement counts as much as public victory.</source>
        <translation>Anerkennung kommt vielleicht spät, oder Lob steigt dir zu Kopf. Miss Erfolg an deinen Werten statt am Beifall. Eine Delle im Ruf vergeht, wenn du bescheiden bleibst.  Stille Leistung zählt so viel wie ein öffentlicher Sieg.</translation>
    </message>
    <message>
        <source>The illusions are clearing. After a time of too many choices, you see what truly matters and what was only a dream. Align your plans with your values. A decision about money or love grows easier once the mist lifts.</source>
        <translation>Die Trugbilder lichten sich. Nach einer Zeit zu vieler Möglichkeiten siehst du, was wirklich zählt und was nur ein Traum war. Richte deine Pläne nach deinen Werten. Eine Entscheidung über Geld oder Liebe fällt leichter, wenn der Nebel weicht.</translation>
    </message>
    <message>
        <source>Impatience may tempt you to give up before the harvest. Effort that brings little reward calls for a review, not despair. Check whether the time and money you invest fit your long-term goals. Adjust, then keep tending.</source>
        <translation>Ungeduld verleitet dich vielleicht, vor der Ernte aufzugeben. Mühe mit wenig Lohn verlangt eine Prüfung, keine Verzweiflung. Prüfe, ob Zeit und Geld, die du einsetzt, zu deinen langfristigen Zielen passen. Pass an, dann pflege weiter.</translation>
    </message>
    <message>
        <source>A secret is coming to light. Someone may be caught cutting corners, or you may feel ready to come clean yourself. Beware of fooling yourself as well as others. Honesty now spares you a harder lesson later. Check your accounts.</source>
        <translation>Ein Geheimnis kommt ans Licht. Jemand wird vielleicht beim Schludern ertappt, oder du bist bereit, selbst reinen Tisch zu machen. Täusche weder dich noch andere. Ehrlichkeit jetzt erspart dir später eine härtere Lektion. Prüfe deine Konten.</translation>
    </message>
    <message>
        <source>You feel worn out from defending your position. Pressure piles up and you may be tempted to give in. Choose which battles truly matter and let the rest go. Rest renews your resolve, and support comes when you ask.</source>
        <translation>Du bist es müde, deine Position zu verteidigen. Der Druck wächst, und du bist versucht nachzugeben. Wähle, welche Kämpfe wirklich zählen, und lass den Rest. Ruhe erneuert deine Entschlossenheit, und Hilfe kommt, wenn du fragst.</translation>
    </message>
    <message>
        <source>You hesitate at the door. Fear of the unknown may keep you in a situation you have outgrown, or you may drift away without knowing why.  Give it one more honest try, or leave with purpose.  Either way, listen to what your heart really seeks.</source>
        <translation>Du zögerst an der Tür. Angst vor dem Unbekannten hält dich vielleicht in einer Lage, der du entwachsen bist, oder du treibst davon, ohne zu wissen, warum.  Versuch es noch einmal ehrlich, oder geh mit Absicht.  So oder so, hör darauf, was dein Herz wirklich sucht.</translation>
    </message>
    <message>
        <source>Hard work loses its direction. Perfectionism, boredom or rushing may spoil the quality of what you make. Step back and ask what you are working toward. Learning for your own growth rewards you more than repetition.</source>
        <translation>Harte Arbeit verliert ihre Richtung. Perfektionismus, Langeweile oder Eile verderben vielleicht die Qualität. Tritt zurück und frag, worauf du hinarbeitest. Lernen für dein eigenes Wachstum lohnt mehr als Wiederholung.</translation>
    </message>
    <message>
        <source>Self-made limits begin to fall away. You see that many restrictions came from your own fears, and a new perspective sets you free. Quiet your inner critic. With every step you take, fear loses its hold and your options grow.</source>
        <translation>Selbst gesetzte Grenzen fallen allmählich. Du erkennst, dass viele Schranken deiner Angst entsprangen, und ein neuer Blick befreit dich. Beruhige deinen inneren Kritiker. Mit jedem Schritt verliert die Angst an Macht, und deine Möglichkeiten wachsen.</translation>
    </message>
    <message>
        <source>Momentum slows. Delays, crossed messages or stalled travel plans may frustrate you. Do not force the pace.  Use the pause to check your aim.  Once things are aligned, the speed returns and news from afar finally reaches you.</source>
        <translation>Der Schwung lässt nach. Verzögerungen, Missverständnisse oder stockende Reisepläne ärgern dich vielleicht. Erzwinge nichts.  Nutze die Pause, um dein Ziel zu prüfen.  Passt alles, kommt wieder Fahrt auf, und Nachricht aus der Ferne erreicht dich endlich.</translation>
    </message>
    <message>
        <source>A wish comes true but feels hollow, or you seek contentment in possessions and indulgence. Happiness is an inner state more than a prize. Count your blessings and look after your health.</source>
        <translation>Ein Wunsch erfüllt sich, fühlt sich aber hohl an, oder du suchst Zufriedenheit in Besitz und Genuss. Glück ist mehr ein innerer Zustand als ein Preis. Zähle, was du hast, und achte auf deine Gesundheit.</translation>
    </message>
    <message>
        <source>Independence may turn into overwork. You may hustle so hard that you forget to enjoy what you have built, or spend beyond your means. Value yourself for more than your income. Rest in your own garden again.</source>
        <translation>Unabhängigkeit kippt vielleicht in Überarbeitung. Du schuftest so sehr, dass du das Aufgebaute nicht genießt, oder lebst über deine Verhältnisse. Du bist mehr wert als dein Einkommen. Ruh dich wieder in deinem eigenen Garten aus.</translation>
    </message>
    <message>
        <source>Worries you have kept to yourself weigh on you more than ever, or you are at last beginning to release them. Secrets and old fears lose power once spoken.  Seek support, talk things through and protect your sleep.  The night is ending, and hope returns with the morning light.</source>
        <translation>Sorgen, die du für dich behalten hast, wiegen schwerer denn je, oder du beginnst endlich, sie loszulassen. Geheimnisse und alte Ängste verlieren an Macht, sobald sie ausgesprochen sind.  Such Hilfe, sprich dich aus und schütze deinen Schlaf.  Die Nacht geht zu Ende, und mit dem Morgen kehrt die Hoffnung zurück.</translation>
    </message>
    <message>
        <source>You are close to exhaustion. Constant vigilance may have made you defensive or suspicious of everyone. Draw on your inner reserves, but do not carry on alone. Lower your guard with those you trust. Rest, and the last stretch gets easier.</source>
        <translation>Du bist der Erschöpfung nahe. Ständige Wachsamkeit hat dich vielleicht abwehrend oder misstrauisch gegen alle gemacht. Schöpfe aus deinen Reserven, aber mach nicht allein weiter. Lass bei Vertrauten die Deckung sinken. Ruh dich aus, dann wird die letzte Strecke leichter.</translation>
    </message>
    <message>
        <source>Harmony at home is disturbed. Values may not line up, or family members feel distant from one another. Do not chase a perfect picture. Honest talk and small acts of care bring the rainbow back within reach.</source>
        <translation>Die Harmonie zu Hause ist gestört. Vielleicht passen die Werte nicht zusammen, oder die Familie hat sich entfremdet. Jage keinem perfekten Bild nach. Ehrliche Worte und kleine Gesten der Fürsorge rücken den Regenbogen wieder näher.</translation>
    </message>
    <message>
        <source>Family money or property may stir up trouble. A dispute over an inheritance, a risky investment or a loss of security can unsettle the household.  Keep agreements clear and in writing.  Do not put wealth before the people you love. Stability is rebuilt slowly and with care.</source>
        <translation>Familiengeld oder Besitz kann Ärger bringen. Ein Erbstreit, eine riskante Anlage oder ein Verlust an Sicherheit kann den Haushalt erschüttern.  Halte Absprachen klar und schriftlich fest.  Stell Reichtum nicht über die Menschen, die du liebst. Beständigkeit wächst langsam und mit Sorgfalt wieder.</translation>
    </message>
    <message>
        <source>The worst is behind you, and recovery has begun. Still, resisting an ending that has already happened delays your healing. Let the past rest. Strength returns step by step, and new hope rises from the ground you stand on.</source>
        <translation>Das Schlimmste liegt hinter dir, die Genesung hat begonnen. Doch Widerstand gegen ein vollzogenes Ende bremst deine Heilung. Lass das Vergangene ruhen. Die Kraft kehrt Schritt für Schritt zurück, und neue Hoffnung wächst aus dem Boden unter dir.</translation>
    </message>
    <message>
        <source>You try to do it all, and the load is too heavy. Refusing to delegate can lead to burn-out. Set down what you can. When you share the burden, your energy and your relationships recover, and your goals come closer.</source>
        <translation>Du willst alles selbst machen, und die Last ist zu schwer. Wer nichts abgibt, riskiert ein Burn-out. Leg ab, was du kannst. Teilst du die Last, erholen sich deine Kraft und deine Beziehungen, und deine Ziele rücken näher.</translation>
    </message>
    <message>
        <source>Your feelings may be blocked or held back. Turn the love inward first; self-care and honest tears open the cup. A new relationship may take time to flow. Listen to your intuition.</source>
        <translation>Deine Gefühle sind vielleicht blockiert. Richte die Liebe zuerst nach innen; Selbstfürsorge und ehrliche Tränen öffnen den Kelch. Eine neue Beziehung braucht vielleicht Zeit. Hör auf deine Intuition.</translation>
    </message>
    <message>
        <source>An opportunity for money or work may slip away through poor planning. A deal may fall through or a new job be delayed.  Check the figures before you commit.  Look after your health with steady habits. Another chance will come, and better preparation will help you take it.</source>
        <translation>Eine Chance auf Geld oder Arbeit kann durch schlechte Planung entgleiten. Ein Geschäft platzt vielleicht oder eine neue Stelle verzögert sich.  Prüfe die Zahlen, bevor du zusagst.  Pflege deine Gesundheit mit festen Gewohnheiten. Eine neue Chance kommt, und bessere Vorbereitung hilft dir, sie zu ergreifen.</translation>
    </message>
    <message>
        <source>Clarity is clouded. Confusion, a misunderstanding or a hasty judgement may lead you astray. Rethink an idea before you put it to others. Inner clarity comes first; the right words follow once your thoughts are clear.</source>
        <translation>Der Blick ist getrübt. Verwirrung, ein Missverständnis oder ein vorschnelles Urteil kann dich fehlleiten. Überdenke eine Idee, bevor du sie anderen vorlegst. Erst kommt die innere Klarheit, dann folgen die richtigen Worte.</translation>
    </message>
    <message>
        <source>The spark is there but struggles to catch. Delays, distractions or a lack of direction may keep a new venture from taking off. Do not force the flame, and do not let it go out either. Nurse your idea quietly until the time is right. Your energy may dip, so rest and look after your body.</source>
        <translation>Der Funke ist da, zündet aber schwer. Verzögerungen, Ablenkungen oder fehlende Richtung halten ein neues Vorhaben am Boden. Erzwinge die Flamme nicht, und lass sie auch nicht ausgehen. Nähre deine Idee still, bis die Zeit reif ist. Deine Energie kann sinken, also ruh dich aus und achte auf deinen Körper.</translation>
    </message>
    <message>
        <source>Emotions run beneath a calm surface. Moodiness, suppressed feelings or someone who manipulates with charm may unsettle you. Turn compassion toward yourself as well as others. At work and at home, steadiness returns once you admit what you truly feel.</source>
        <translation>Gefühle brodeln unter ruhiger Oberfläche. Launen, unterdrückte Gefühle oder jemand, der mit Charme manipuliert, können dich verunsichern. Richte dein Mitgefühl auch auf dich selbst. Im Beruf und zu Hause kehrt die Ruhe zurück, sobald du zugibst, was du wirklich fühlst.</translation>
    </message>
    <message>
        <source>Wealth may become an obsession, or poor money sense may cost you. Stubbornness or greed, yours or a powerful man&apos;s, can spoil a deal. Keep your finances transparent. True security comes from good judgement and generosity, not from hoarding.</source>
        <translation>Reichtum kann zur Besessenheit werden, oder mangelnder Geldsinn kostet dich. Sturheit oder Gier, deine oder die eines mächtigen Mannes, kann ein Geschäft verderben. Halte deine Finanzen offen. Wahre Sicherheit kommt aus gutem Urteil und Großzügigkeit, nicht aus Horten.</translation>
    </message>
    <message>
        <source>A sharp mind can turn cold or cruel. Beware of someone who uses authority or clever words to manipulate. You may also hold a truth you have not yet spoken.  Seek fair advice.  Let your decisions be firm, but never without compassion.</source>
        <translation>Ein scharfer Verstand kann kalt oder grausam werden. Hüte dich vor jemandem, der mit Autorität oder klugen Worten manipuliert. Vielleicht trägst du auch eine noch unausgesprochene Wahrheit in dir.  Such fairen Rat.  Entscheide fest, doch nie ohne Mitgefühl.</translation>
    </message>
    <message>
        <source>Impatience or high demands may turn leadership into pressure. Avoid acting on impulse or pushing others too hard, for ruthless haste costs loyalty. Set realistic goals and lead with warmth, not force.</source>
        <translation>Ungeduld oder hohe Ansprüche machen Führung vielleicht zu Druck. Handle nicht aus dem Impuls und treib andere nicht zu hart an, denn rücksichtslose Hast kostet Treue. Setz dir erreichbare Ziele und führe mit Wärme statt Gewalt.</translation>
    </message>
    <message>
        <source>Romance may be more fantasy than fact. Moodiness, jealousy or promises that are not kept can disappoint you. Check that a proposal is sincere before you commit. Ground your dreams in actions that show real care.</source>
        <translation>Romantik ist vielleicht mehr Traum als Wirklichkeit. Launen, Eifersucht oder gebrochene Versprechen können dich enttäuschen. Prüfe, ob ein Antrag ernst gemeint ist, bevor du dich bindest. Lass deinen Träumen Taten echter Fürsorge folgen.</translation>
    </message>
    <message>
        <source>Steady work may have turned into a rut. Boredom, laziness or perfectionism can stall your progress. Stay disciplined but allow some change.  Small new steps break the routine.  Your finances need attention.</source>
        <translation>Stetige Arbeit wurde vielleicht zum Trott. Langeweile, Trägheit oder Perfektionismus bremsen dich. Bleib diszipliniert, doch lass Wandel zu.  Kleine neue Schritte durchbrechen die Routine.  Achte auf deine Finanzen.</translation>
    </message>
    <message>
        <source>Restless energy scatters in all directions. Impulsive words or rushing ahead may cause mistakes. Slow down before burn-out sets in. Think first, then act; your goal stays within reach.</source>
        <translation>Rastlose Energie zerstreut sich in alle Richtungen. Vorschnelle Worte oder Hast können Fehler verursachen. Werde langsamer, bevor ein Burn-out kommt. Erst denken, dann handeln; dein Ziel bleibt in Reichweite.</translation>
    </message>
    <message>
        <source>Passion burns without direction. Haste, scattered plans or frustrating delays may halt a journey or a venture. Channel your fire into one project you truly care about.  Think before you speak.  In love, restlessness may leave a partner feeling unsure.</source>
        <translation>Die Leidenschaft brennt ziellos. Hast, verzettelte Pläne oder ärgerliche Verzögerungen können eine Reise oder ein Vorhaben stoppen. Lenke dein Feuer in ein Projekt, das dir wirklich wichtig ist.  Denk nach, bevor du sprichst.  In der Liebe kann Rastlosigkeit den Partner verunsichern.</translation>
    </message>
    <message>
        <source>An idea or a feeling waits quietly, unspoken. You may doubt your intuition or block your creativity.  Be patient with your inner child.  Emotional news could arrive late, or immaturity may cause a small upset.</source>
        <translation>Eine Idee oder ein Gefühl wartet still, unausgesprochen. Vielleicht misstraust du deinem Gespür oder hemmst deine Kreativität.  Hab Geduld mit deinem inneren Kind.  Herzensnachrichten kommen womöglich spät, oder Unreife stiftet kleinen Ärger.</translation>
    </message>
    <message>
        <source>Progress is slow. Procrastination or a lack of focus may keep a promising plan from growing. Learn from what did not work rather than giving up. Study steadily, and news about money or a job may still come. Put one practical step into action today.</source>
        <translation>Der Fortschritt ist langsam. Aufschieben oder fehlender Fokus hält einen vielversprechenden Plan klein. Lerne aus dem, was nicht geklappt hat, statt aufzugeben. Bilde dich stetig weiter, und Nachrichten zu Geld oder Arbeit können noch kommen. Setze heute einen praktischen Schritt um.</translation>
    </message>
    <message>
        <source>Words may outrun actions. Plenty of talk with little follow-through, hasty remarks or gossip can cause trouble. Take time to express yourself clearly. Check rumours before you pass them on, and think twice before speaking sharply. Let curiosity lead to learning, not to quarrels.</source>
        <translation>Worte eilen den Taten voraus. Viel Gerede mit wenig Folgen, vorschnelle Bemerkungen oder Klatsch können Ärger machen. Nimm dir Zeit, dich klar auszudrücken. Prüfe Gerüchte, bevor du sie weitergibst, und denk zweimal nach, bevor du scharf sprichst. Lass Neugier zum Lernen führen, nicht zum Streit.</translation>
    </message>
    <message>
        <source>A new idea is still forming. A lack of direction or self-doubt may hold back your plans.  Redirect your energy.  News about travel, study or a job may be delayed. Nurture the spark and the right moment will come.</source>
        <translation>Eine neue Idee formt sich noch. Fehlende Richtung oder Selbstzweifel halten deine Pläne zurück.  Lenke deine Energie neu.  Nachrichten über Reisen, Studium oder Arbeit verzögern sich vielleicht. Nähre den Funken, dann kommt der richtige Moment.</translation>
    </message>
    <message>
        <source>Care for others may have turned into self-neglect. Taking on everyone&apos;s troubles leaves you drained, and your own feelings go unheard, even by you.  Turn your tenderness inward for a while.  Beware of dependence in a relationship. Rest and listening to your own heart bring back your calm.</source>
        <translation>Fürsorge für andere wurde vielleicht zur Selbstvernachlässigung. Nimmst du alle Sorgen auf dich, bist du ausgelaugt, und deine Gefühle bleiben ungehört, selbst von dir.  Wende deine Zärtlichkeit eine Weile nach innen.  Hüte dich vor Abhängigkeit in einer Beziehung. Ruhe und das Hören auf dein Herz schenken dir Gelassenheit.</translation>
    </message>
    <message>
        <source>Home and work pull in different directions. Juggling both, you may neglect yourself or smother those you care for. Watch spending driven by worry. Reclaim your independence and make time for your body, good food and rest. A balanced home begins with a balanced you.</source>
        <translation>Zuhause und Arbeit ziehen in verschiedene Richtungen. Beim Jonglieren vernachlässigst du dich vielleicht oder erdrückst die, die du umsorgst. Achte auf Ausgaben aus Sorge. Hol dir deine Unabhängigkeit zurück und nimm dir Zeit für Körper, gutes Essen und Ruhe. Ein ausgeglichenes Zuhause beginnt bei dir.</translation>
    </message>
    <message>
        <source>Sharp words may cut more than intended. Old sorrow can harden into bitterness, or emotion may cloud the clear judgement you usually show. Beware of cold criticism at work and in love, from others or from yourself. Listen before you decide, and let honesty come with kindness again.</source>
        <translation>Scharfe Worte schneiden vielleicht tiefer als gewollt. Alter Kummer kann zu Bitterkeit verhärten, oder Gefühle trüben dein sonst klares Urteil. Hüte dich vor kalter Kritik im Beruf und in der Liebe, von anderen oder von dir selbst. Hör zu, bevor du entscheidest, und verbinde Ehrlichkeit wieder mit Güte.</translation>
    </message>
    <message>
        <source>Your confidence flickers. You may feel drained, jealous or demanding, or you may retreat and hide your light.  Rebuild your sense of self quietly.  Take time for your health. Once you trust yourself again, your warmth and energy return to your work and social life.</source>
        <translation>Dein Selbstvertrauen flackert. Vielleicht bist du ausgelaugt, eifersüchtig oder fordernd, oder du ziehst dich zurück und versteckst dein Licht.  Stärke still dein Selbstgefühl.  Nimm dir Zeit für deine Gesundheit. Vertraust du dir wieder, kehren Wärme und Energie in Arbeit und Freundeskreis zurück.</translation>
    </message>
    <message>
        <source>You are juggling more than you can handle. Overcommitment and disorganisation let bills, deadlines or promises slip through your fingers. Stop and decide what matters most, then drop what does not. Watch your budget closely. Rest is not a luxury; your health depends on it.</source>
        <translation>Du jonglierst mit mehr, als du bewältigen kannst. Zu viele Zusagen und Unordnung lassen Rechnungen, Fristen oder Versprechen durch die Finger gleiten. Halte an, entscheide, was am meisten zählt, und lass den Rest. Achte genau auf dein Budget. Ruhe ist kein Luxus; deine Gesundheit hängt davon ab.</translation>
    </message>
    <message>
        <source>The sunshine is dimmed but not gone. Success may arrive later than hoped, or your mood may dip for a while.  Do not let a passing cloud hide what you have achieved.  Let your inner child play for a while, and honest feelings restore your warmth.</source>
        <translation>Die Sonne ist verhangen, aber nicht fort. Erfolg kommt vielleicht später als erhofft, oder deine Stimmung sinkt eine Weile.  Lass keine vorüberziehende Wolke verdecken, was du erreicht hast.  Lass dein inneres Kind ein wenig spielen, und ehrliche Gefühle bringen deine Wärme zurück.</translation>
    </message>
</context>
<context>
    <name>CardName</name>
    <message>
        <source>Death</source>
        <translation>Der Tod</translation>
    </message>
    <message>
        <source>The Hermit</source>
        <translation>Der Eremit</translation>
    </message>
    <message>
        <source>Judgement</source>
        <translation>Das Gericht</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>Die Gerechtigkeit</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Die Kraft</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>Die Mäßigkeit</translation>
    </message>
    <message>
        <source>The Fool</source>
        <translation>Der Narr</translation>
    </message>
    <message>
        <source>The Chariot</source>
        <translation>Der Wagen</translation>
    </message>
    <message>
        <source>The Devil</source>
        <translation>Der Teufel</translation>
    </message>
    <message>
        <source>The Emperor</source>
        <translation>Der Herrscher</translation>
    </message>
    <message>
        <source>The Empress</source>
        <translation>Die Herrscherin</translation>
    </message>
    <message>
        <source>The Hanged Man</source>
        <translation>Der Gehängte</translation>
    </message>
    <message>
        <source>The Hierophant</source>
        <translation>Der Hierophant</translation>
    </message>
    <message>
        <source>The High Priestess</source>
        <translation>Die Hohepriesterin</translation>
    </message>
    <message>
        <source>The Lovers</source>
        <translation>Die Liebenden</translation>
    </message>
    <message>
        <source>The Magician</source>
        <translation>Der Magier</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>Der Mond</translation>
    </message>
    <message>
        <source>The Star</source>
        <translation>Der Stern</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Die Sonne</translation>
    </message>
    <message>
        <source>The Tower</source>
        <translation>Der Turm</translation>
    </message>
    <message>
        <source>The World</source>
        <translation>Die Welt</translation>
    </message>
    <message>
        <source>Wheel of Fortune</source>
        <translation>Das Rad des Schicksals</translation>
    </message>
    <message>
        <source>Two of Cups</source>
        <translation>Zwei der Kelche</translation>
    </message>
    <message>
        <source>Two of Swords</source>
        <translation>Zwei der Schwerter</translation>
    </message>
    <message>
        <source>Two of Wands</source>
        <translation>Zwei der Stäbe</translation>
    </message>
    <message>
        <source>Three of Cups</source>
        <translation>Drei der Kelche</translation>
    </message>
    <message>
        <source>Three of Pentacles</source>
        <translation>Drei der Münzen</translation>
    </message>
    <message>
        <source>Three of Swords</source>
        <translation>Drei der Schwerter</translation>
    </message>
    <message>
        <source>Three of Wands</source>
        <translation>Drei der Stäbe</translation>
    </message>
    <message>
        <source>Four of Cups</source>
        <translation>Vier der Kelche</translation>
    </message>
    <message>
        <source>Four of Pentacles</source>
        <translation>Vier der Münzen</translation>
    </message>
    <message>
        <source>Four of Swords</source>
        <translation>Vier der Schwerter</translation>
    </message>
    <message>
        <source>Four of Wands</source>
        <translation>Vier der Stäbe</translation>
    </message>
    <message>
        <source>Five of Cups</source>
        <translation>Fünf der Kelche</translation>
    </message>
    <message>
        <source>Five of Pentacles</source>
        <translation>Fünf der Münzen</translation>
    </message>
    <message>
        <source>Five of Swords</source>
        <translation>Fünf der Schwerter</translation>
    </message>
    <message>
        <source>Five of Wands</source>
        <translation>Fünf der Stäbe</translation>
    </message>
    <message>
        <source>Six of Cups</source>
        <translation>Sechs der Kelche</translation>
    </message>
    <message>
        <source>Six of Pentacles</source>
        <translation>Sechs der Münzen</translation>
    </message>
    <message>
        <source>Six of Swords</source>
        <translation>Sechs der Schwerter</translation>
    </message>
    <message>
        <source>Six of Wands</source>
        <translation>Sechs der Stäbe</translation>
    </message>
    <message>
        <source>Seven of Cups</source>
        <translation>Sieben der Kelche</translation>
    </message>
    <message>
        <source>Seven of Pentacles</source>
        <translation>Sieben der Münzen</translation>
    </message>
    <message>
        <source>Seven of Swords</source>
        <translation>Sieben der Schwerter</translation>
    </message>
    <message>
        <source>Seven of Wands</source>
        <translation>Sieben der Stäbe</translation>
    </message>
    <message>
        <source>Eight of Cups</source>
        <translation>Acht der Kelche</translation>
    </message>
    <message>
        <source>Eight of Pentacles</source>
        <translation>Acht der Münzen</translation>
    </message>
    <message>
        <source>Eight of Swords</source>
        <translation>Acht der Schwerter</translation>
    </message>
    <message>
        <source>Eight of Wands</source>
        <translation>Acht der Stäbe</translation>
    </message>
    <message>
        <source>Nine of Cups</source>
        <translation>Neun der Kelche</translation>
    </message>
    <message>
        <source>Nine of Pentacles</source>
        <translation>Neun der Münzen</translation>
    </message>
    <message>
        <source>Nine of Swords</source>
        <translation>Neun der Schwerter</translation>
    </message>
    <message>
        <source>Nine of Wands</source>
        <translation>Neun der Stäbe</translation>
    </message>
    <message>
        <source>Ten of Cups</source>
        <translation>Zehn der Kelche</translation>
    </message>
    <message>
        <source>Ten of Pentacles</source>
        <translation>Zehn der Münzen</translation>
    </message>
    <message>
        <source>Ten of Swords</source>
        <translation>Zehn der Schwerter</translation>
    </message>
    <message>
        <source>Ten of Wands</source>
        <translation>Zehn der Stäbe</translation>
    </message>
    <message>
        <source>Ace of Cups</source>
        <translation>Ass der Kelche</translation>
    </message>
    <message>
        <source>Ace of Pentacles</source>
        <translation>Ass der Münzen</translation>
    </message>
    <message>
        <source>Ace of Swords</source>
        <translation>Ass der Schwerter</translation>
    </message>
    <message>
        <source>Ace of Wands</source>
        <translation>Ass der Stäbe</translation>
    </message>
    <message>
        <source>King of Cups</source>
        <translation>König der Kelche</translation>
    </message>
    <message>
        <source>King of Pentacles</source>
        <translation>König der Münzen</translation>
    </message>
    <message>
        <source>King of Swords</source>
        <translation>König der Schwerter</translation>
    </message>
    <message>
        <source>King of Wands</source>
        <translation>König der Stäbe</translation>
    </message>
    <message>
        <source>Knight of Cups</source>
        <translation>Ritter der Kelche</translation>
    </message>
    <message>
        <source>Knight of Pentacles</source>
        <translation>Ritter der Münzen</translation>
    </message>
    <message>
        <source>Knight of Swords</source>
        <translation>Ritter der Schwerter</translation>
    </message>
    <message>
        <source>Knight of Wands</source>
        <translation>Ritter der Stäbe</translation>
    </message>
    <message>
        <source>Page of Cups</source>
        <translation>Bube der Kelche</translation>
    </message>
    <message>
        <source>Page of Pentacles</source>
        <translation>Bube der Münzen</translation>
    </message>
    <message>
        <source>Page of Swords</source>
        <translation>Bube der Schwerter</translation>
    </message>
    <message>
        <source>Page of Wands</source>
        <translation>Bube der Stäbe</translation>
    </message>
    <message>
        <source>Queen of Cups</source>
        <translation>Königin der Kelche</translation>
    </message>
    <message>
        <source>Queen of Pentacles</source>
        <translation>Königin der Münzen</translation>
    </message>
    <message>
        <source>Queen of Swords</source>
        <translation>Königin der Schwerter</translation>
    </message>
    <message>
        <source>Queen of Wands</source>
        <translation>Königin der Stäbe</translation>
    </message>
    <message>
        <source>Two of Pentacles</source>
        <translation>Zwei der Münzen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>&apos;%1&apos; is not a number of cards for --history</source>
        <translation>„%1“ ist keine Anzahl von Karten für --history</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>%1 needs a graphical display and found none (neither DISPLAY nor WAYLAND_DISPLAY is set); --today prints the card of the day without one.</source>
        <translation>%1 braucht eine grafische Anzeige und hat keine gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); --today gibt die Karte des Tages auch ohne Anzeige aus.</translation>
    </message>
    <message>
        <source>%1 could not open a window on the display platform &quot;%2&quot;; --today prints the card of the day without one.</source>
        <translation>%1 konnte auf der Anzeigeplattform „%2“ kein Fenster öffnen; --today gibt die Karte des Tages auch ohne Fenster aus.</translation>
    </message>
    <message>
        <source>%1 could not open a window on the display; --today prints the card of the day without one.</source>
        <translation>%1 konnte auf der Anzeige kein Fenster öffnen; --today gibt die Karte des Tages auch ohne Fenster aus.</translation>
    </message>
    <message>
        <source>%1 could not open a window on the display &quot;%2&quot;; --today prints the card of the day without one.</source>
        <translation>%1 konnte auf der Anzeige „%2“ kein Fenster öffnen; --today gibt die Karte des Tages auch ohne Fenster aus.</translation>
    </message>
    <message>
        <source>--today, --history and --decks cannot be used together</source>
        <translation>--today, --history und --decks können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source>Usage: %1 [--today | --history [--format=FORMAT] [N] | --decks | --help | --version] [/STARTUP]
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Aufruf: %1 [--today | --history [--format=FORMAT] [N] | --decks | --help | --version] [/STARTUP]
„%1 --help“ zeigt mehr Informationen.
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a format for --history (csv, json or markdown)</source>
        <translation>„%1“ ist kein Format für --history (csv, json oder markdown)</translation>
    </message>
    <message>
        <source>--format goes with --history</source>
        <translation>--format gehört zu --history</translation>
    </message>
    <message>
        <source>Usage: %1 [--today | --history [--format=FORMAT] [N] | --decks | --help | --version] [/STARTUP]
Shows a tarot card of the day: once a day, at the time you choose, a new card
with its reading.

  --today     print the current card&apos;s name and reading, then exit;
              needs no display, draws nothing and changes nothing
  --history [N]
              print the last N cards of the day (all when N is not given),
              newest first, one &quot;YYYY-MM-DD  Card name&quot; a line, then exit;
              needs no display and changes nothing
  --format=csv|json|markdown
              with --history: print the journal with the notes as CSV (RFC 4180),
              JSON or Markdown: date, card id, English name, reversed, note
  --decks     list the installed decks of card pictures, one a line: id, name,
              cards found out of 78 and folder; a deck that cannot be read with
              its file, line and reason; then exit
  -h, --help  print this help, then exit
  --version   print the version, then exit
  /STARTUP    a start from the session&apos;s autostart entry: with &quot;Start at
              system tray&quot; ticked, the program starts in the notification area

Qt&apos;s own options (-platform, -style, -reverse and the like) are passed on to Qt.

Exit status: 0 on success, 1 when --today finds no card, the journal of past cards
cannot be read or there is no display,
2 for a command line that cannot be understood.
</source>
        <extracomment>The output of --help, for a terminal: keep the lines under 80 columns and the options, &quot;/STARTUP&quot; and &quot;YYYY-MM-DD&quot; as they are; %1 is the program&apos;s file name.</extracomment>
        <translation>Aufruf: %1 [--today | --history [--format=FORMAT] [N] | --decks | --help | --version] [/STARTUP]
Zeigt eine Tarotkarte des Tages: einmal am Tag, zur Zeit deiner Wahl, eine neue
Karte mit ihrer Deutung.

  --today     Name und Deutung der aktuellen Karte ausgeben und beenden;
              braucht keine Anzeige, zieht nichts und ändert nichts
  --history [N]
              die letzten N Karten des Tages ausgeben (alle, wenn N fehlt),
              neueste zuerst, eine Zeile „JJJJ-MM-TT  Kartenname“ je Karte,
              dann beenden; braucht keine Anzeige und ändert nichts
  --format=csv|json|markdown
              mit --history: das Journal mit den Notizen als CSV (RFC 4180),
              JSON oder Markdown ausgeben: Datum, Karten-ID, englischer Name,
              umgekehrt, Notiz
  --decks     die installierten Decks von Kartenbildern ausgeben, eins je Zeile:
              ID, Name, gefundene Karten von 78 und Ordner; ein unlesbares Deck
              mit Datei, Zeile und Grund; dann beenden
  -h, --help  diese Hilfe ausgeben und beenden
  --version   die Version ausgeben und beenden
  /STARTUP    ein Start über den Autostart-Eintrag der Sitzung: ist „Im
              Infobereich starten“ angekreuzt, startet das Programm im
              Infobereich

Qts eigene Optionen (-platform, -style, -reverse und ähnliche) werden an Qt
weitergegeben.

Rückgabewert: 0 bei Erfolg, 1 wenn --today keine Karte findet, das Journal der
vergangenen Karten nicht gelesen werden kann oder keine Anzeige da ist,
2 für eine Befehlszeile, die nicht verstanden wird.
</translation>
    </message>
</context>
<context>
    <name>PastCardsCommand</name>
    <message>
        <source>No card has been recorded yet; each card of the day is recorded when it is drawn.</source>
        <translation>Noch keine Karte aufgezeichnet; jede Karte des Tages wird aufgezeichnet, wenn sie gezogen wird.</translation>
    </message>
    <message>
        <source>Note: 1 line of %1 could not be read and was skipped.</source>
        <translation>Hinweis: 1 Zeile von %1 konnte nicht gelesen werden und wurde übersprungen.</translation>
    </message>
    <message>
        <source>Note: %1 lines of %2 could not be read and were skipped.</source>
        <translation>Hinweis: %1 Zeilen von %2 konnten nicht gelesen werden und wurden übersprungen.</translation>
    </message>
    <message>
        <source>The journal of past cards %1 could not be read: %2.</source>
        <translation>Das Journal der vergangenen Karten %1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The journal of past cards %1 holds no line that reads as a card.</source>
        <translation>Das Journal der vergangenen Karten %1 enthält keine Zeile, die sich als Karte lesen lässt.</translation>
    </message>
</context>
<context>
    <name>QMenu</name>
    <message>
        <source>&amp;Deck</source>
        <translation>&amp;Deck</translation>
    </message>
</context>
<context>
    <name>StartupRegistration</name>
    <message>
        <source>Error %1 opening key</source>
        <translation>Fehler %1 beim Öffnen des Schlüssels</translation>
    </message>
    <message>
        <source>Error %1 setting key</source>
        <translation>Fehler %1 beim Setzen des Schlüssels</translation>
    </message>
</context>
<context>
    <name>TodayCard</name>
    <message>
        <source>No card has been drawn yet; start KV Free Augurix to draw the first one.</source>
        <translation>Noch keine Karte gezogen; starte KV Free Augurix, um die erste zu ziehen.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read, so the current card is unknown.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden, daher ist die aktuelle Karte unbekannt.</translation>
    </message>
    <message>
        <source>The stored card &quot;%1&quot; in %2 is damaged; the next start of KV Free Augurix draws a new card.</source>
        <translation>Die gespeicherte Karte „%1“ in %2 ist beschädigt; der nächste Start von KV Free Augurix zieht eine neue Karte.</translation>
    </message>
    <message>
        <source>Note: the settings file %1 could not be read in full.</source>
        <translation>Hinweis: Die Einstellungsdatei %1 konnte nicht vollständig gelesen werden.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <translation>Vielleicht gibt es ein Update für dieses Programm</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>Möchtest du nach einem Update suchen?</translation>
    </message>
</context>
<context>
    <name>WindowModule</name>
    <message>
        <source>%1 cannot open its windows: %2</source>
        <translation>%1 kann seine Fenster nicht öffnen: %2</translation>
    </message>
    <message>
        <source>%1 cannot open its windows: its module %2 was found in none of %3; reinstall the program.</source>
        <translation>%1 kann seine Fenster nicht öffnen: sein Modul %2 wurde in keinem von %3 gefunden; installiere das Programm neu.</translation>
    </message>
</context>
<context>
    <name>augurix</name>
    <message>
        <source>reversed</source>
        <translation>umgekehrt</translation>
    </message>
    <message>
        <source>upright</source>
        <translation>aufrecht</translation>
    </message>
    <message>
        <source>%1 (%2), %3</source>
        <translation>%1 (%2), %3</translation>
    </message>
</context>
<context>
    <name>augurix::AboutBox</name>
    <message>
        <source>Tarot cards are one of the ancient and most traditional forms of divination; their origin goes back to ancient Egypt. KV Free Augurix predicts your fortune for a particular day. It is simple, with an easy interface, and takes only two to five minutes: you enter the time details and the program does the rest.</source>
        <translation>Tarotkarten sind eine der ältesten und traditionsreichsten Formen der Wahrsagung; ihr Ursprung reicht bis ins alte Ägypten zurück. KV Free Augurix sagt dein Schicksal für einen bestimmten Tag voraus. Es ist einfach zu bedienen und braucht nur zwei bis fünf Minuten: Du gibst die Zeit ein, und das Programm erledigt den Rest.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>Hier klicken, um %1 zu besuchen</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here.</source>
        <translation>Dein Website-Name auf diesem Programm.  Mehr Treue und Besucher für deine Website. Name &amp;  Link hier eintragen.</translation>
    </message>
    <message>
        <source>Click Here for more info on Co-branding</source>
        <translation>Hier klicken für mehr zum Co-Branding</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>augurix::Application</name>
    <message>
        <source>Application is already running</source>
        <translation>Das Programm läuft bereits</translation>
    </message>
</context>
<context>
    <name>augurix::DbusDesktopNotifier</name>
    <message>
        <source>Show</source>
        <extracomment>The button of the card&apos;s desktop notification that brings the window up.</extracomment>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>augurix::DeckChoice</name>
    <message>
        <source>%1: the deck &quot;%2&quot; chosen for the card pictures is not installed; the built-in pictures stand in until it is back.</source>
        <translation>%1: Das für die Kartenbilder gewählte Deck „%2“ ist nicht installiert; die eingebauten Bilder vertreten es, bis es wieder da ist.</translation>
    </message>
</context>
<context>
    <name>augurix::HistoryWindow</name>
    <message>
        <source>%1 - History</source>
        <translation>%1 - Verlauf</translation>
    </message>
    <message>
        <source>Augurix of the Day</source>
        <translation>Augurix des Tages</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The journal of past cards could not be read.</source>
        <translation>Das Journal der vergangenen Karten konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No card has been recorded yet.</source>
        <translation>Noch keine Karte aufgezeichnet.</translation>
    </message>
    <message>
        <source>Past cards</source>
        <translation>Vergangene Karten</translation>
    </message>
    <message>
        <source>None of its lines reads as a day and a card.</source>
        <translation>Keine seiner Zeilen lässt sich als Tag und Karte lesen.</translation>
    </message>
    <message>
        <source>CSV, for spreadsheets (*.csv)</source>
        <translation>CSV, für Tabellenkalkulationen (*.csv)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <source>&amp;Journal</source>
        <translation>&amp;Journal</translation>
    </message>
    <message>
        <source>&amp;Patterns</source>
        <translation>&amp;Muster</translation>
    </message>
    <message>
        <source>&amp;Export Journal...</source>
        <translation>Journal &amp;exportieren...</translation>
    </message>
    <message>
        <source>Past car&amp;ds</source>
        <translation>&amp;Vergangene Karten</translation>
    </message>
    <message>
        <source>&amp;Copy Card</source>
        <translation>Karte &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Note</source>
        <translation>&amp;Notiz</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>The notes file %1 could not be read; notes cannot be written now.</source>
        <translation>Die Notizdatei %1 konnte nicht gelesen werden; Notizen können jetzt nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Notes cannot be kept.</source>
        <translation>Notizen können nicht aufbewahrt werden.</translation>
    </message>
    <message>
        <source>The note could not be saved in %1.</source>
        <translation>Die Notiz konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Export Journal</source>
        <translation>Journal exportieren</translation>
    </message>
    <message>
        <source>The journal could not be exported to %1: %2</source>
        <translation>Das Journal konnte nicht nach %1 exportiert werden: %2</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Nach %1 exportiert.</translation>
    </message>
</context>
<context>
    <name>augurix::MainWindow</name>
    <message>
        <source>Join our tarot forum! Visit %1 now.</source>
        <translation>Komm in unser Tarot-Forum! Besuche jetzt %1.</translation>
    </message>
    <message>
        <source>Are You Sure To Quit Augurix ?</source>
        <translation>Möchtest du Augurix wirklich beenden?</translation>
    </message>
    <message>
        <source>Augurix of the Day</source>
        <translation>Augurix des Tages</translation>
    </message>
    <message>
        <source>Card Name</source>
        <extracomment>Stands in the card&apos;s place until the first card is drawn.</extracomment>
        <translation>Kartenname</translation>
    </message>
    <message>
        <source>Desc</source>
        <extracomment>Stands in the reading&apos;s place until the first card is drawn.</extracomment>
        <translation>Deutung</translation>
    </message>
    <message>
        <source>Set Augurix</source>
        <translation>Augurix einstellen</translation>
    </message>
    <message>
        <source>Display Time</source>
        <translation>Anzeigezeit</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Let KV Free Augurix show your Lucky Tarot Card for the Day! Set the time and other display settings here.</source>
        <translation>Lass dir von KV Free Augurix deine Glückskarte des Tages zeigen! Stelle hier die Zeit und die Anzeige ein.</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Anzeigemodus</translation>
    </message>
    <message>
        <source>Run at start-up</source>
        <translation>Automatisch starten</translation>
    </message>
    <message>
        <source>Start at system tray</source>
        <translation>Im Infobereich starten</translation>
    </message>
    <message>
        <source>Don&apos;t run at start-up</source>
        <translation>Nicht automatisch starten</translation>
    </message>
    <message>
        <source>&amp;Show Augurix</source>
        <translation>Augurix &amp;zeigen</translation>
    </message>
    <message>
        <source>Display Session</source>
        <translation>Anzeigeintervall</translation>
    </message>
    <message>
        <source>Display every 24 hours</source>
        <translation>Alle 24 Stunden anzeigen</translation>
    </message>
    <message>
        <source>Display every 1 hour</source>
        <translation>Jede Stunde anzeigen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Co-Brand Options</source>
        <translation>Co-Branding</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.</source>
        <translation>Dein Website-Name auf diesem Programm.  Mehr Treue und Besucher für deine Website. Name &amp;  Link hier eintragen. Siehe „Hilfe“.</translation>
    </message>
    <message>
        <source>Click Here for more info on co-branding.</source>
        <translation>Hier klicken für mehr zum Co-Branding.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>&amp;Notify at Display Time</source>
        <translation>Zur Anzeigezeit &amp;benachrichtigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Besuche uns online</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Info zum Programm</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>Recent</source>
        <extracomment>The tip of the icon in the notification area.</extracomment>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>Open Decks Folder</source>
        <translation>Deck-Ordner öffnen</translation>
    </message>
    <message>
        <source>Catch &amp;Up Missed Draws</source>
        <translation>Verpasste Ziehungen &amp;nachholen</translation>
    </message>
    <message>
        <source>&amp;Copy Card</source>
        <translation>Karte &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Reversed Cards</source>
        <translation>&amp;Umgekehrte Karten</translation>
    </message>
</context>
<context>
    <name>augurix::PatternsPage</name>
    <message>
        <source>&amp;Span</source>
        <translation>&amp;Zeitraum</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Ca&amp;rds, the most frequent first</source>
        <translation>Ka&amp;rten, die häufigsten zuerst</translation>
    </message>
    <message>
        <source>Cards, the most frequent first</source>
        <translation>Karten, die häufigsten zuerst</translation>
    </message>
    <message>
        <source>Shares</source>
        <translation>Anteile</translation>
    </message>
    <message>
        <source>No card was recorded in this span.</source>
        <translation>In diesem Zeitraum wurde keine Karte aufgezeichnet.</translation>
    </message>
    <message>
        <source>1 card, on %1.</source>
        <translation>1 Karte, am %1.</translation>
    </message>
    <message>
        <source>%1 cards, from %2 to %3.</source>
        <translation>%1 Karten, vom %2 bis %3.</translation>
    </message>
    <message>
        <source>%1: once</source>
        <translation>%1: einmal</translation>
    </message>
    <message>
        <source>%1: %2 times</source>
        <translation>%1: %2-mal</translation>
    </message>
    <message>
        <source>Major arcana</source>
        <translation>Große Arkana</translation>
    </message>
    <message>
        <source>Wands</source>
        <translation>Stäbe</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Kelche</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Schwerter</translation>
    </message>
    <message>
        <source>Pentacles</source>
        <translation>Münzen</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Umgekehrt</translation>
    </message>
</context>
<context>
    <name>augurix::SettingsPanel</name>
    <message>
        <source>Please Enter Correct Date !</source>
        <translation>Bitte gib ein gültiges Datum ein!</translation>
    </message>
</context>
<context>
    <name>augurix::ShareChart</name>
    <message>
        <source>Shares of the cards</source>
        <translation>Anteile der Karten</translation>
    </message>
    <message>
        <source>%1: %2 of %3, %4 %</source>
        <translation>%1: %2 von %3, %4 %</translation>
    </message>
    <message>
        <source>No cards in this span.</source>
        <translation>Keine Karten in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>augurix::SupportScreen</name>
    <message>
        <source>Programs like this one can only be made and kept up with your support. The best support is to visit %1 often and join its forum discussions.</source>
        <translation>Programme wie dieses entstehen und bleiben nur mit deiner Unterstützung. Am besten unterstützt du uns, indem du %1 oft besuchst und im Forum mitredest.</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and take part in its discussions and activities. Without your visits these programs cannot be kept up.</source>
        <translation>Bitte besuche %1 regelmäßig und mach bei den Diskussionen und Aktionen mit. Ohne deine Besuche können diese Programme nicht weiterbestehen.</translation>
    </message>
    <message>
        <source>%1 is a free online forum on every esoteric subject. To help develop and maintain this software, please visit it regularly.</source>
        <translation>%1 ist ein freies Online-Forum zu allen esoterischen Themen. Besuche es bitte regelmäßig, damit dieses Programm weiterentwickelt und gepflegt werden kann.</translation>
    </message>
    <message>
        <source>%1 needs your help: visit it regularly and join its discussions, and you help us keep up and develop more programs like this one.</source>
        <translation>%1 braucht deine Hilfe: Besuche es regelmäßig und rede mit, dann hilfst du uns, Programme wie dieses zu pflegen und neue zu entwickeln.</translation>
    </message>
    <message>
        <source>Click here to visit %1 now</source>
        <translation>Jetzt %1 besuchen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
</TS>
